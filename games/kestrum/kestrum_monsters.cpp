// The summoned monsters in the turn phase: the holder `all.zako`
// (KESTRUM_MONSTERS), which brings in one more monster at each play; the
// lesser monsters `zako02` (KESTRUM_MONSTER_2) and `zako03`
// (KESTRUM_MONSTER_3), which come on with "zako" and hand on to their
// sibling `zako01`; the winged monster's image in the world
// (KESTRUM_WORLD_MONSTER, `all.boss.zako01`), whose segments hand the turn
// back to the boss after the first two summons; and the monster count
// picture (KESTRUM_MONSTER_COUNT), which reads `zako` on its first frame.
#include <string>

#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_container.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

void playScene(const Clip& self, const std::string& path) {
  KestrumContainer* g = kestrumGame(self);
  if (!g) return;
  if (Clip* c = sceneClip(*g, path)) c->play();
}

void sound(const Clip& self, const char* label) {
  if (KestrumContainer* g = kestrumGame(self)) g->se_F(label);
}

// The end of an enemy strike: the battle engine takes the blow.
void strikeLands(const Clip& self) {
  KestrumContainer* g = kestrumGame(self);
  if (!g) return;
  if (Clip* engine = sceneClip(*g, "player.sentou")) engine->gotoAndPlay("enemy");
}

// How far a monster leans out of its spot during a strike on frames first..last.
double lunge(int f, int first, int last) {
  if (f < first || f > last) return 0;
  const double k = art::progress(f, first, last);
  return -40 * (k < 0.5 ? 2 * k : 2 * (1 - k));
}

std::vector<Shape> blob(double x, double y, double r, Color fill) {
  return {Shape::ellipse({x - r, y - r * 0.8, 2 * r, 1.6 * r}, fill, art::kInk, 1.5),
          Shape::circle(x - r * 0.35, y - r * 0.2, r * 0.18, art::kWhite),
          Shape::circle(x + r * 0.35, y - r * 0.2, r * 0.18, art::kWhite)};
}

class KestrumMonsters : public Clip {
 public:
  KestrumMonsters() : Clip(timeline()) { setMouseChildren(false); }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(4).stops({1, 2, 3, 4});
      tl.child("KESTRUM_WINGED_MONSTER", "zako01", 2, 4, Transform::at(300, 110))
          .child("KESTRUM_MONSTER_2", "zako02", 3, 4, Transform::at(160, 250))
          .child("KESTRUM_MONSTER_3", "zako03", 4, 4, Transform::at(330, 270));
      for (int f = 1; f <= 4; ++f)
        tl.child("KESTRUM_MONSTER_COUNT", "count", f, f, Transform::at(452, 46));
      return tl;
    }();
    return t;
  }
};
RegisterClip<KestrumMonsters> regGroup("KESTRUM_MONSTERS");

class KestrumMonster2 : public Clip {
 public:
  KestrumMonster2() : Clip(timeline()) { frameChanged(); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(78)
                                  .stops({19, 30, 44, 58, 78})
                                  .label("hurimuku", 32)
                                  .label("kougeki", 46)
                                  .label("kougeki_ushiro", 62)
                                  .code(1, [](Clip& c) { sound(c, "zako"); })
                                  .code(19, [](Clip& c) { playScene(c, "zako.zako01"); })
                                  .at(30, &KestrumMonster2::onThirdSummon)
                                  .code(57, [](Clip& c) { strikeLands(c); })
                                  .code(77, [](Clip& c) { strikeLands(c); });
    return t;
  }

 protected:
  // Facing away until it turns ("hurimuku"); lunging in its strikes.
  void frameChanged() override {
    const int f = currentFrame();
    const double dx = lunge(f, 46, 57) + lunge(f, 62, 77);
    std::vector<Shape> s = blob(dx, 0, 18, rgb(0x4f7fd0));
    if (f >= 20 && f < 32) s.resize(1);  // its back, before it turns round
    setShapes(s);
  }

 private:
  // A castle of two steps or more draws the winged monster's attack, which
  // ends with its own hand-back; else this monster hands back itself.
  void onThirdSummon() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    playScene(*this, g->flag("castle_lv") > 1 ? "zako.zako01" : "boss.boss");
  }
};
RegisterClip<KestrumMonster2> regM2("KESTRUM_MONSTER_2");

class KestrumMonster3 : public Clip {
 public:
  KestrumMonster3() : Clip(timeline()) { frameChanged(); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(39)
                                  .stops({19, 39})
                                  .label("kougeki", 24)
                                  .code(1, [](Clip& c) { sound(c, "zako"); })
                                  .code(19, [](Clip& c) { playScene(c, "zako.zako01"); })
                                  .code(38, [](Clip& c) { strikeLands(c); });
    return t;
  }

 protected:
  void frameChanged() override {
    setShapes(blob(lunge(currentFrame(), 24, 38), 0, 14, rgb(0xd06f3f)));
  }
};
RegisterClip<KestrumMonster3> regM3("KESTRUM_MONSTER_3");

class KestrumWorldMonster : public Clip {
 public:
  KestrumWorldMonster() : Clip(timeline()) { frameChanged(); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(30)
                                  .stops({1, 17, 28, 30})
                                  .code(8, [](Clip& c) { sound(c, "zako"); })
                                  .code(17, [](Clip& c) { playScene(c, "boss.boss"); })
                                  .code(28, [](Clip& c) { playScene(c, "boss.boss"); });
    return t;
  }

 protected:
  // A winged shadow circling over the castle, lower with every segment.
  void frameChanged() override {
    const int f = currentFrame();
    if (f == 1) {
      setShapes({});
      return;
    }
    const double x = 80 + (f * 11) % 320, y = 60 + f * 1.5;
    const double flap = (f % 4) < 2 ? -10 : 4;
    setShapes({Shape::polygon({{x - 26, y + flap}, {x, y}, {x + 26, y + flap}, {x, y + 8}},
                              art::withAlpha(art::kInk, 0.55))});
  }
};
RegisterClip<KestrumWorldMonster> regWorldMonster("KESTRUM_WORLD_MONSTER");

class KestrumMonsterCount : public Clip {
 public:
  KestrumMonsterCount() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline
        t = Timeline().frames(4).stops({1, 2, 3, 4}).at(1, &KestrumMonsterCount::onShown);
    return t;
  }

 protected:
  void frameChanged() override {
    std::vector<Shape> s;
    for (int i = 1; i < currentFrame(); ++i) add(s, blob(-24.0 * (i - 1), 0, 8, art::kMonster));
    setShapes(s);
  }

 private:
  static void add(std::vector<Shape>& out, const std::vector<Shape>& more) {
    out.insert(out.end(), more.begin(), more.end());
  }
  void onShown() {
    if (KestrumContainer* g = kestrumGame(*this))
      gotoAndStop(static_cast<int>(g->flag("zako")) + 1);
  }
};
RegisterClip<KestrumMonsterCount> regCount("KESTRUM_MONSTER_COUNT");

}  // namespace

}  // namespace yt::kestrum
