// KESTRUM_BOSS (`all.boss.boss`): the boss's turn at the end of every turn.
// Turns 1 to 4 stomp (the trench deepens) until sea water stands in the
// trench, then wait; turns 5 to 7 summon a monster each; turn 8 idles.
// Every turn calls the scene's end_F exactly once. In the adventure it
// appears for the boss war ("war"), strikes the hero and dies.
#include "frame/stop_registry.h"
#include "frame/turn_scene.h"
#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_container.h"
#include "runtime/library.h"
#include "runtime/random.h"
#include "runtime/stage.h"

namespace yt::kestrum {

namespace {

// These labels are also the pose limits in frameChanged: the sway runs from kTaiki up to kZako and
// the raised arms start at kZako, so moving a label moves its pose.
constexpr int kTaiki = 50;
constexpr int kZako = 60;
// The adventure: the boss's final appearance, its strikes in the boss war
// (with fire on a random one) and its death.
constexpr int kWar = 90, kStrike = 136, kFire = 160, kDie = 188, kStrikeRed = 215, kFireRed = 250;
constexpr int kFrames = 275;

class KestrumBoss : public Clip {
 public:
  KestrumBoss() : Clip(timeline()) { frameChanged(); }
  static const Timeline& timeline() {
    // Frames 49, 59 and 83 are halted by their handlers, not by a stop here. The shake spans all
    // frames because the stomp and the war entrance both use it; the two fire spans share one name
    // so that fireOut serves both.
    static const Timeline t = Timeline()
                                  .frames(kFrames)
                                  .label("be", 1)
                                  .stop(1)
                                  .label("taiki", kTaiki)
                                  .label("zako", kZako)
                                  .stops({79, 84})
                                  .label("war", kWar)
                                  .label("kougeki_boss", kStrike)
                                  .label("go_fire", kFire)
                                  .label("die", kDie)
                                  .label("kougeki_boss_red", kStrikeRed)
                                  .label("go_fire_red", kFireRed)
                                  .stops({113, 133, 155, 185, 211, 245, 275})
                                  .child("KESTRUM_SLIME", "boss", 1, kFrames)
                                  .child("KESTRUM_SHAKE", "zishin", 1, kFrames)
                                  .child("KESTRUM_FIRE", "fire", kFire, 185,
                                         Transform::at(-60, -10))
                                  .child("KESTRUM_FIRE", "fire", kFireRed, kFrames,
                                         Transform::at(-60, -10))
                                  .at(1, &KestrumBoss::onRest)
                                  .at(2, &KestrumBoss::onTurnStart)
                                  .at(15, &KestrumBoss::onStomp)
                                  .at(49, &KestrumBoss::onStompDone)
                                  .at(59, &KestrumBoss::onWaitDone)
                                  .at(79, &KestrumBoss::onSummon)
                                  .at(83, &KestrumBoss::onSummonDone)
                                  .at(84, &KestrumBoss::onIdle)
                                  .at(111, &KestrumBoss::onAppears)
                                  .code(113, [](Clip& c) { playHero(c); })
                                  .code(133, [](Clip& c) { playHero(c); })
                                  .code(141, [](Clip& c) { maybeFire(c, 4, "go_fire"); })
                                  .code(150, [](Clip& c) { strikeLands(c); })
                                  .code(184, [](Clip& c) { strikeLands(c); })
                                  .code(185, [](Clip& c) { fireOut(c); })
                                  .code(194,
                                        [](Clip& c) {
                                          // The music is cut one frame before die2 starts, since a
                                          // stop after it could silence the death sound too.
                                          if (kestrumGame(c)) stage().stopAllSounds();
                                        })
                                  .code(195,
                                        [](Clip& c) {
                                          if (KestrumContainer* g = kestrumGame(c)) g->se_F("die2");
                                        })
                                  .code(211, [](Clip& c) { playHero(c); })
                                  .code(231, [](Clip& c) { maybeFire(c, 2, "go_fire_red"); })
                                  .code(240, [](Clip& c) { strikeLands(c); })
                                  .code(274, [](Clip& c) { strikeLands(c); })
                                  .code(275, [](Clip& c) { fireOut(c); });
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    double lift = 0;
    // The leap rises 2 a frame to -24 on frame 14, peaks at -26 on frame 15, then falls 4 a frame
    // to -10 on frame 19 and is back at 0 on frame 20.
    if (f >= 2 && f < 15) lift = -2.0 * (f - 2);
    else if (f >= 15 && f < 20) lift = 4.0 * (f - 15) - 26;
    // Integer division by 3 holds each side for three frames: 51 to 53 give 17, odd, so 3; 54 to
    // 56 give 18, so -3.
    const double sway = f >= kTaiki && f < kZako ? ((f / 3) % 2 ? 3 : -3) : 0;
    // The arms are up from frame 60, where the boss also parks before a summons, and drop on 79 as
    // the body starts its throw.
    const double arms = f >= kZako && f < 79 ? -14 : 0;
    setShapes(
        {Shape::ellipse({-34 + sway, -52 + lift, 68, 74}, art::kBoss, art::kInk, 2),
         Shape::circle(-12 + sway, -30 + lift, 6, art::kWhite),
         Shape::circle(12 + sway, -30 + lift, 6, art::kWhite),
         Shape::circle(-12 + sway, -30 + lift, 2.5, art::kInk),
         Shape::circle(12 + sway, -30 + lift, 2.5, art::kInk),
         Shape::polygon({{-30, -20 + lift + arms}, {-48, -36 + lift + arms}, {-40, -12 + lift}},
                        art::kBoss),
         Shape::polygon({{30, -20 + lift + arms}, {48, -36 + lift + arms}, {40, -12 + lift}},
                        art::kBoss)});
  }

 private:
  KestrumContainer* game() const { return kestrumGame(*this); }
  static void playHero(Clip& c) {
    KestrumContainer* g = kestrumGame(c);
    if (Clip* hero = g ? sceneClip(*g, "player") : nullptr) hero->play();
  }
  // The engine stands on its frame 22 while the boss strikes; "enemy" lets it play on to frame 27,
  // where the hearts are taken. A strike animation that never got here would leave the fight
  // halted.
  static void strikeLands(Clip& c) {
    KestrumContainer* g = kestrumGame(c);
    if (Clip* engine = g ? sceneClip(*g, "player.sentou") : nullptr) engine->gotoAndPlay("enemy");
  }
  // One strike in `odds` breathes fire.
  static void maybeFire(Clip& c, int odds, const char* label) {
    if (!kestrumGame(c)) return;
    // The scaled draw is cut to a whole number: with odds 4 a value below 0.25 gives 0 and jumps,
    // with odds 2 one below 0.5. The jump skips the plain strike's strikeLands on 150 or 240, so
    // only the one on 184 or 274 lands. Fire here is just the animation; the engine's own count
    // decides the hearts taken.
    if (static_cast<int>(random01() * odds) == 0) c.gotoAndPlay(label);
  }
  static void fireOut(Clip& c) {
    if (Clip* fire = kestrumGame(c) ? c.child("fire") : nullptr) fire->gotoAndPlay("finish");
  }
  void onAppears() {
    KestrumContainer* g = game();
    if (!g) return;
    g->se_F("doshin");
    g->bgm_F("last");
    if (Clip* shake = child("zishin")) shake->gotoAndPlay("on");
  }
  void endTurn(KestrumContainer& g) {
    if (auto* scene = g.all()) scene->end_F();
  }

  void onRest() {
    if (game()) frame::registerForStop(*this);
  }
  // Water standing in the trench stops the stomps: the turn becomes a wait.
  void onTurnStart() {
    KestrumContainer* g = game();
    // The jump also bypasses onStompDone, so a wait leaves mizo as it is.
    if (g && g->flag("sea") == 1) gotoAndPlay("taiki");
  }
  void onStomp() {
    KestrumContainer* g = game();
    if (!g) return;
    g->se_F("doshin");
    if (Clip* shake = child("zishin")) shake->gotoAndPlay("on");
    if (Clip* world = parent()) world->play();
  }
  void onStompDone() {
    KestrumContainer* g = game();
    if (!g) return;
    // end_F runs while mizo still has its old value; the label below is picked by the raised one.
    // From 2 to 3 the boss rests on "be" for another stomp, from 3 to 4 it parks on "zako" and its
    // next turn summons.
    endTurn(*g);
    g->addFlag("mizo", 1);
    gotoAndStop(g->flag("mizo") < 4 ? "be" : "zako");
  }
  void onWaitDone() {
    KestrumContainer* g = game();
    if (!g) return;
    endTurn(*g);
    // junban is read after end_F has returned, so a change made during that call counts.
    gotoAndStop(g->junban.size() < 4 ? "taiki" : "zako");
  }
  // The boss waits here for the summoned monster's hand-back.
  void onSummon() {
    KestrumContainer* g = game();
    if (!g) return;
    g->set("boss_turn", 1);
    // The thrown slime raises the zako flag on its own frame 49; onSummonDone reads that count
    // once the boss is played on.
    if (Clip* body = child("boss")) body->gotoAndPlay("zako");
  }
  void onSummonDone() {
    KestrumContainer* g = game();
    if (!g) return;
    endTurn(*g);
    // With zako at 1 or 2 the boss goes back to frame 60 for another throw. At 3 it halts on 83,
    // so the next play enters 84, where onIdle ends that turn.
    if (g->flag("zako") < 3) gotoAndStop("zako");
    else stop();
  }
  void onIdle() {
    KestrumContainer* g = game();
    if (g) endTurn(*g);
  }
};
RegisterClip<KestrumBoss> reg("KESTRUM_BOSS");

// KESTRUM_SLIME (`all.boss.boss.boss`): the boss's body; its "zako" throws a
// slime that lands on the landing marker as the next monster.
class KestrumSlime : public Clip {
 public:
  KestrumSlime() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(49)
                                  .stop(1)
                                  .label("zako", 2)
                                  .stop(49)
                                  .at(1, &KestrumSlime::onRest)
                                  .code(9, [](Clip& c) { sound(c, "slime"); })
                                  .code(34, [](Clip& c) { sound(c, "slow"); })
                                  .at(49, &KestrumSlime::onLanded);
    return t;
  }

 protected:
  // The slime flies from the boss's hands up and over to the landing spot.
  void frameChanged() override {
    const int f = currentFrame();
    if (f < 9 || f >= 49) {
      setShapes({});
      return;
    }
    const double k = art::progress(f, 9, 48);
    // The flight is a parabola in k: x runs from 0 to 90, and k * (1 - k) lifts it most half way,
    // so k 0.5 gives x 45, y -120, against y -60 at both ends.
    const double x = yt::art::lerp(0.0, 90.0, k), y = -60 - 120 * k * (1 - k) * 2;
    setShapes({Shape::ellipse({x - 10, y - 7, 20, 14}, art::kMonster, art::kInk, 1.5)});
  }

 private:
  static void sound(Clip& c, const char* label) {
    if (KestrumContainer* g = kestrumGame(c)) g->se_F(label);
  }
  void onRest() {
    if (kestrumGame(*this)) frame::registerForStop(*this);
  }
  void onLanded() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    // The flying slime is drawn up to frame 48 and gone on 49, the frame that starts the marker,
    // so the two pictures do not overlap.
    if (Clip* marker = sceneClip(*g, "boss.vorn")) marker->gotoAndPlay("on");
    g->addFlag("zako", 1);
  }
};
RegisterClip<KestrumSlime> regSlime("KESTRUM_SLIME");

}  // namespace

}  // namespace yt::kestrum
