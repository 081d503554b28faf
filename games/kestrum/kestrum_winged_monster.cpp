// KESTRUM_WINGED_MONSTER (`all.zako.zako01`), the first monster the boss
// summons. Its first three frames each move its image in the world on by
// one segment (one per summon); at the third summon, when the castle has
// taken two steps or more, it flies at the castle and fights the soldiers:
// each of the two stops at a cue and plays the other on, until one of them
// hands the turn back to the boss. A castle of two steps burns down (the
// monster's run from "ou"); a stronger one strikes the monster down wounded
// (its "die") and readies the soldiers for their sortie.
//
// Also here: the body (poses 1 … 6, "back_nomal"), the flapping wing, the
// thunder, the thunder loop, the monster cue fire and the `sss` picture.
#include <string>

#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_container.h"
#include "runtime/library.h"
#include "runtime/store.h"

namespace yt::kestrum {

namespace {

constexpr int kDie = 170;
constexpr int kOu = 266;  // after 261; runs to 315 with no cue on the way
constexpr int kHandBack = 356;
// The adventure: the poses the dungeon shows, the strikes against the hero
// and the retreat under the king's thunder.
constexpr int kFull = 357, kHushoOk = 358, kHushoNo = 359;
constexpr int kFullStrike = 370, kFullFire = 390, kKoutai = 437, kHushoStrike = 480,
              kHushoFire = 510;
constexpr int kFrames = 544;

Clip* monsterOf(KestrumContainer& g) { return sceneClip(g, "zako.zako01"); }

void playPath(KestrumContainer& g, const std::string& path) {
  if (Clip* c = sceneClip(g, path)) c->play();
}

void shake(KestrumContainer& g, double k) {
  Clip* zishin = sceneClip(g, "boss.boss.zishin");
  if (!zishin) return;
  zishin->gotoAndPlay("on");
  zishin->set("k", k);
}

class KestrumWingedMonster : public Clip {
 public:
  KestrumWingedMonster() : Clip(timeline()) { setMouseChildren(false); }
  static const Timeline& timeline() {
    static const Timeline
        t = Timeline()
                .frames(kFrames)
                .label("die", kDie)
                .label("ou", kOu)
                .label("full", kFull)
                .label("husho_ok", kHushoOk)
                .label("husho_no", kHushoNo)
                .label("kougeki_full", kFullStrike)
                .label("kougeki_full_f", kFullFire)
                .label("koutai", kKoutai)
                .label("kougeki_fusho", kHushoStrike)
                .label("kougeki_fusho_f", kHushoFire)
                .stops({1, 2, 14, 21, 95, 100, 118, 142, 165, 260, 261, 265, 315, kHandBack})
                .stops({kFull, kHushoOk, kHushoNo, 385, 436, 463, 504, 544})
                .child("KESTRUM_WINGED_MONSTER_BODY", "zako", 1, kFrames)
                .child("KESTRUM_SSS", "sss", 1, kFrames, Transform::at(0, 30))
                .child("KESTRUM_FIRE", "fire", 76, 100, Transform::at(-40, 20))
                .child("KESTRUM_FIRE", "fire", 163, kFrames, Transform::at(-40, 20))
                .code(1, [](Clip& c) { arrive(c); })
                .code(2, [](Clip& c) { arrive(c); })
                .code(3, [](Clip& c) { arrive(c); })
                .code(14, [](Clip& c) { play(c, "zako.zako02"); })
                .at(21, &KestrumWingedMonster::onFlapStart)
                .code(50, [](Clip& c) { static_cast<KestrumWingedMonster&>(c).nextPose(); })
                .at(56, &KestrumWingedMonster::onSecondPose)
                .at(66, &KestrumWingedMonster::onThirdPose)
                .at(72, &KestrumWingedMonster::onAtTheCastle)
                .code(95, [](Clip& c) { play(c, "p6.heitai"); })
                .code(96, [](Clip& c) { fire(c, "finish"); })
                .code(118, [](Clip& c) { play(c, "p6.heitai"); })
                .code(142, [](Clip& c) { play(c, "p6.heitai"); })
                .code(163, [](Clip& c) { fire(c, ""); })
                .code(165, [](Clip& c) { play(c, "p6.heitai"); })
                .code(166, [](Clip& c) { fire(c, "finish"); })
                .at(169, &KestrumWingedMonster::onStruck)
                .at(kDie, &KestrumWingedMonster::onThunder)
                .at(203, &KestrumWingedMonster::onThunderAnswered)
                .at(227, &KestrumWingedMonster::onWounded)
                .code(236, [](Clip& c) { shakeAtThird(c); })
                .code(260, [](Clip& c) { play(c, "p6.heitai"); })
                .at(315, &KestrumWingedMonster::onSetsCastleOnFire)
                .code(316, [](Clip& c) { fire(c, "finish"); })
                .at(322, &KestrumWingedMonster::onBackToNormal)
                .at(347, &KestrumWingedMonster::onRestPoses)
                .at(kHandBack, &KestrumWingedMonster::onHandBack)
                .child("KESTRUM_HINSHI", "hinshi", kFull, kFrames, Transform::at(0, -10))
                .code(384, [](Clip& c) { strikeLands(c); })
                .code(kFullFire, [](Clip& c) { fire(c, ""); })
                .code(412, [](Clip& c) { strikeLands(c); })
                .code(432, [](Clip& c) { fire(c, "finish"); })
                .code(443, [](Clip& c) { retreat(c); })
                .code(450, [](Clip& c) { retreat(c); })
                .at(456, &KestrumWingedMonster::onDrivenOff)
                .code(503, [](Clip& c) { strikeLands(c); })
                .code(kHushoFire, [](Clip& c) { fire(c, ""); })
                .code(527, [](Clip& c) { strikeLands(c); })
                .code(540, [](Clip& c) { fire(c, "finish"); });
    return t;
  }

 protected:
  // In the adventure the body leans at the hero in a strike and flies up
  // and away in the retreat.
  void frameChanged() override {
    Clip* b = body();
    if (!b) return;
    const int f = currentFrame();
    auto lean = [f](int first, int last) {
      if (f < first || f > last) return 0.0;
      const double k = art::progress(f, first, last);
      return 30 * (k < 0.5 ? 2 * k : 2 * (1 - k));
    };
    const double dy = lean(kFullStrike, 385) + lean(kFullFire, 436) + lean(kHushoStrike, 504) +
                      lean(kHushoFire, 544);
    const double up = f >= kKoutai && f < kHushoStrike ? -art::progress(f, kKoutai, 463) * 140 : 0;
    b->setPosition(0, dy + up);
  }

 private:
  static void arrive(Clip& c) { play(c, "boss.zako01"); }
  // The end of a strike at the hero: the battle engine takes the blow.
  static void strikeLands(Clip& c) {
    if (KestrumContainer* g = kestrumGame(c)) {
      if (Clip* engine = sceneClip(*g, "player.sentou")) engine->gotoAndPlay("enemy");
    }
  }
  // Driven off, the monster loses one of the hearts the hero sees, down to one.
  static void retreat(Clip& c) {
    KestrumContainer* g = kestrumGame(c);
    Clip* engine = g ? sceneClip(*g, "player.sentou") : nullptr;
    if (!engine) return;
    const double left = engine->get("e_h").toNumber();
    if (left <= 1) return;
    if (Clip* heart = sceneClip(*g, "player.e" + std::to_string(static_cast<int>(left))))
      heart->gotoAndStop("off");
    engine->set("e_h", left - 1);
  }
  void onDrivenOff() {
    retreat(*this);
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    if (Clip* bolt = sceneClip(*g, "player.ousama.sander_s")) bolt->gotoAndPlay("owari");
    if (Clip* hero = sceneClip(*g, "player")) hero->gotoAndPlay("danmatsuma");
  }
  static void play(Clip& c, const char* path) {
    if (KestrumContainer* g = kestrumGame(c)) playPath(*g, path);
  }
  static void fire(Clip& c, const char* label) {
    if (!kestrumGame(c)) return;
    Clip* f = c.child("fire");
    if (!f) return;
    if (*label) f->gotoAndPlay(label);
    else f->gotoAndPlay(1);
  }
  static void shakeAtThird(Clip& c) {
    if (KestrumContainer* g = kestrumGame(c)) shake(*g, 0.3 * g->fps_i);
  }

  Clip* body() const { return child("zako"); }
  // Moves the body to its next pose; the pose restarts the wing where it was.
  void nextPose() {
    if (!kestrumGame(*this)) return;
    Clip* b = body();
    if (!b) return;
    if (Clip* wing = b->child("wing")) b->set("wing_i", wing->currentFrame());
    b->gotoAndStop(b->currentFrame() + 1);
  }
  void onFlapStart() {
    if (!kestrumGame(*this)) return;
    if (Clip* wing = body() ? body()->child("wing") : nullptr) wing->play();
  }
  void onSecondPose() {
    nextPose();
    if (Clip* s = child("sss"); s && kestrumGame(*this)) s->nextFrame();
  }
  void onThirdPose() {
    nextPose();
    if (Clip* b = body(); b && kestrumGame(*this)) b->set("wing_stop", 1);
  }
  void onAtTheCastle() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    shake(*g, 0.3 * g->fps_i);
    playPath(*g, "p6.heitai");
    if (g->flag("castle_lv") == 2) gotoAndStop("ou");
    else stop();
  }
  // Sound behaviour: a castle of three steps or more (five included) strikes
  // the monster down, so every fight ends with one hand-back.
  void onStruck() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    if (g->flag("castle_lv") >= 3) gotoAndPlay("die");
    else stop();
  }
  void onThunder() {
    if (!kestrumGame(*this)) return;
    if (Clip* thunder = body() ? body()->child("sander") : nullptr) thunder->gotoAndPlay("on");
  }
  void onThunderAnswered() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    if (Clip* b = body()) b->gotoAndStop(5);
    playPath(*g, "p6.heitai.sander");
  }
  void onWounded() {
    if (!kestrumGame(*this)) return;
    if (Clip* b = body()) b->gotoAndStop(6);
    if (Clip* s = child("sss")) s->gotoAndStop(1);
  }
  void onSetsCastleOnFire() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    playPath(*g, "p6.shiro3.enjou");
    g->save_F("S_kestrum", "waki_p20", true);
  }
  void onBackToNormal() {
    if (Clip* b = body(); b && kestrumGame(*this)) b->gotoAndStop("back_nomal");
  }
  void onRestPoses() {
    if (!kestrumGame(*this)) return;
    if (Clip* b = body()) b->gotoAndStop(1);
    if (Clip* s = child("sss")) s->gotoAndStop(1);
  }
  void onHandBack() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    shake(*g, g->fps_i);
    playPath(*g, "boss.boss");
  }
};
RegisterClip<KestrumWingedMonster> reg("KESTRUM_WINGED_MONSTER");

class KestrumWingedMonsterBody : public Clip {
 public:
  KestrumWingedMonsterBody() : Clip(timeline()) { frameChanged(); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(12)
                                  .label("back_nomal", 12)
                                  .stops({1, 2, 3, 4, 5, 12})
                                  .child("KESTRUM_WING", "wing", 1, 12)
                                  .child("KESTRUM_THUNDER", "sander", 1, 12, Transform::at(0, -60))
                                  .at(2, &KestrumWingedMonsterBody::resumeWing)
                                  .at(3, &KestrumWingedMonsterBody::resumeWing)
                                  .at(4, &KestrumWingedMonsterBody::resumeWing)
                                  .at(5, &KestrumWingedMonsterBody::onThunderGone)
                                  .at(6, &KestrumWingedMonsterBody::onWounded)
                                  .code(11, [](Clip& c) { flap(c); });
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    const Color fill = f >= 6 && f < 12 ? art::mix(art::kMonster, art::kInk, 0.4) : art::kMonster;
    const double tilt = f >= 6 && f < 12 ? 10 : 0;
    setShapes({Shape::ellipse({-20, -14 + tilt, 40, 28}, fill, art::kInk, 2),
               Shape::circle(14, -8 + tilt, 9, fill, art::kInk, 1.5),
               Shape::circle(17, -10 + tilt, 2.5, art::kWhite)});
  }

 private:
  static void flap(Clip& c) {
    if (!kestrumGame(c)) return;
    if (Clip* wing = c.child("wing")) wing->gotoAndPlay("be");
  }
  void resumeWing() {
    if (!kestrumGame(*this)) return;
    if (Clip* wing = child("wing"))
      wing->gotoAndPlay(static_cast<int>(get("wing_i").toNumber()) + 1);
  }
  void onThunderGone() {
    if (!kestrumGame(*this)) return;
    if (Clip* thunder = child("sander")) thunder->gotoAndPlay("off");
    flap(*this);
  }
  void onWounded() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    g->set("zako01_husho", 1);
    play();
  }
};
RegisterClip<KestrumWingedMonsterBody> regBody("KESTRUM_WINGED_MONSTER_BODY");

// The wing: its first flap plays the monster on; it flaps in the loop from
// "be" until the body's wing_stop, then folds at "sss".
class KestrumWing : public Clip {
 public:
  KestrumWing() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(64)
                                  .stops({1, 64})
                                  .label("be", 12)
                                  .label("sss", 52)
                                  .at(11, &KestrumWing::onFirstFlap)
                                  .at(42, &KestrumWing::onMaybeFold)
                                  .code(50, [](Clip& c) { c.gotoAndPlay("be"); });
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    const double up = f >= 52 ? 0 : (f % 6 < 3 ? -18 : 6);
    setShapes({Shape::polygon({{-6, -6}, {-30, up}, {-10, 4}},
                              art::mix(art::kMonster, art::kWhite, 0.3), art::kInk, 1),
               Shape::polygon({{6, -6}, {26, up}, {8, 4}},
                              art::mix(art::kMonster, art::kWhite, 0.3), art::kInk, 1)});
  }

 private:
  void onFirstFlap() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    if (Clip* m = monsterOf(*g)) m->play();
  }
  void onMaybeFold() {
    if (!kestrumGame(*this)) return;
    Clip* b = parent();
    if (b && b->get("wing_stop") == Value(1)) gotoAndPlay("sss");
  }
};
RegisterClip<KestrumWing> regWing("KESTRUM_WING");

// The thunder: runs by itself to frame 28; "on" strikes (and plays the
// monster on), "off" ends it.
class KestrumThunder : public Clip {
 public:
  KestrumThunder() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(31)
                                  .stops({28, 30, 31})
                                  .label("on", 29)
                                  .label("off", 31)
                                  .at(30, &KestrumThunder::onStrike)
                                  .code(31, [](Clip& c) {
                                    if (KestrumContainer* g = kestrumGame(c)) g->se_F("sander_off");
                                  });
    return t;
  }

 protected:
  void frameChanged() override {
    if (currentFrame() != 30) {
      setShapes({});
      return;
    }
    setShapes(
        {Shape::polygon({{-4, -60}, {8, -60}, {0, -20}, {10, -20}, {-8, 20}, {-2, -12}, {-12, -12}},
                        art::kGold, art::kInk, 1)});
  }

 private:
  void onStrike() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    if (Clip* m = monsterOf(*g)) m->play();
    g->se_F("sander");
  }
};
RegisterClip<KestrumThunder> regThunder("KESTRUM_THUNDER");

// The thunder loop: one "sander", then a loop at "be".
class KestrumThunderLoop : public Clip {
 public:
  KestrumThunderLoop() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(4)
                                  .label("be", 3)
                                  .code(2,
                                        [](Clip& c) {
                                          if (KestrumContainer* g = kestrumGame(c))
                                            g->se_F("sander");
                                        })
                                  .code(4, [](Clip& c) { c.gotoAndPlay("be"); });
    return t;
  }
};
RegisterClip<KestrumThunderLoop> regThunderLoop("KESTRUM_THUNDER_LOOP");

// The monster cue fire: waits; played on, it plays the monster on.
class KestrumCueFire : public Clip {
 public:
  KestrumCueFire() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(2)
                                  .stops({1, 2})
                                  .child("KESTRUM_FIRE", "enjou", 2, 2)
                                  .code(2, [](Clip& c) {
                                    KestrumContainer* g = kestrumGame(c);
                                    if (Clip* m = g ? monsterOf(*g) : nullptr) m->play();
                                  });
    return t;
  }
};
RegisterClip<KestrumCueFire> regCueFire("KESTRUM_CUE_FIRE");

// The monster's near-defeat picture, with the thunder that strikes it when
// the king calls it down.
class KestrumHinshi : public Clip {
 public:
  KestrumHinshi() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(1).stop(1).child("KESTRUM_THUNDER", "sander", 1, 1,
                                                                 Transform::at(0, -20));
    return t;
  }
};
RegisterClip<KestrumHinshi> regHinshi("KESTRUM_HINSHI");

// The `sss` picture beside the monster: three stopped looks.
class KestrumSss : public Clip {
 public:
  KestrumSss() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(3).stops({1, 2, 3});
    return t;
  }

 protected:
  void frameChanged() override {
    std::vector<Shape> s;
    for (int i = 1; i < currentFrame(); ++i)
      s.push_back(Shape::circle(-10.0 + 10 * i, 0, 3, art::withAlpha(art::kWhite, 0.8)));
    setShapes(s);
  }
};
RegisterClip<KestrumSss> regSss("KESTRUM_SSS");

}  // namespace

}  // namespace yt::kestrum
