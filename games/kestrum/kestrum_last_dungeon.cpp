// The last dungeon, KESTRUM_DUNGEON: the location where the hero waits
// before the fight with the winged monster. The hero finds the entrance
// chest (or, with the panda bought and the dungeon at its top, the panda's
// armour), then gates: a small dungeon (m2 1) turns it back at once; the
// spring, reached when the rock's block stands (`tosenbo`), heals it to 5
// hearts; the door opens only with the soldiers' orb, and behind it lies
// the last treasure. On either way out it shows the winged monster as the
// hero will meet it and lets the panda join.
//   kabe         the wall KESTRUM_DUNGEON_WALL, by the dungeon's level
//   tobira       the door KESTRUM_DUNGEON_DOOR
//   takara2      the last treasure KESTRUM_LAST_TREASURE
//   last_danjon  the dungeon's hall KESTRUM_DUNGEON_HALL
#include <algorithm>
#include <string>

#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_location.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

constexpr int kPanda = 62;
constexpr int kGouryuu = 63;
constexpr int kKaihukuSkip = 152;
constexpr int kKaeru = 217;
constexpr int kHikikaesu = 226;
constexpr int kEnd = 242;

bool pandaJoins(const KestrumContainer& g) {
  return g.get("panda_kao_ok") == Value(true) && isMax(g.get("m2"));
}

class KestrumDungeon : public Clip {
 public:
  KestrumDungeon() : Clip(timeline()) {
    setMouseChildren(false);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kEnd)
                                  .label("panda", kPanda)
                                  .label("gouryuu", kGouryuu)
                                  .label("kaihuku_skip", kKaihukuSkip)
                                  .label("kaeru", kKaeru)
                                  .label("hikikaesu", kHikikaesu)
                                  .stops({216, kEnd})
                                  .child("KESTRUM_DUNGEON_HALL", "last_danjon", 1, kEnd,
                                         Transform::at(0, 0))
                                  .child("KESTRUM_DUNGEON_WALL", "kabe", 1, kEnd,
                                         Transform::at(0, 0))
                                  .child("KESTRUM_DUNGEON_DOOR", "tobira", 1, kEnd,
                                         Transform::at(110, kInsideFloor - 20))
                                  .child("KESTRUM_LAST_TREASURE", "takara2", 1, kEnd,
                                         Transform::at(160, kInsideFloor - 16))
                                  .child("KESTRUM_INSIDE_FIGURE", "yuusha", 1, kEnd)
                                  .code(1, [](Clip& c) { arriveAt(c); })
                                  .at(47, &KestrumDungeon::onEntrance)
                                  .at(48, &KestrumDungeon::onEntranceChest)
                                  .code(61, [](Clip& c) { c.gotoAndPlay("gouryuu"); })
                                  .at(kPanda, &KestrumDungeon::onPandaArmour)
                                  .at(116, &KestrumDungeon::onSmallDungeon)
                                  .at(131, &KestrumDungeon::onSpringGate)
                                  .code(135, [](Clip& c) { effect(c, "mahou"); })
                                  .code(147, [](Clip& c) { effect(c, "seisei"); })
                                  .at(151, &KestrumDungeon::onHealed)
                                  .at(157, &KestrumDungeon::onDoorGate)
                                  .at(171, &KestrumDungeon::onDoorOpens)
                                  .at(194, &KestrumDungeon::onLastTreasure)
                                  .at(209, &KestrumDungeon::showMonster)
                                  .at(213, &KestrumDungeon::onPandaJoins)
                                  .code(214, [](Clip& c) { effect(c, "inn"); })
                                  .at(216, &KestrumDungeon::onLeave)
                                  .at(235, &KestrumDungeon::showMonster)
                                  .at(240, &KestrumDungeon::onWayBackOut)
                                  .at(241, &KestrumDungeon::onPandaJoins)
                                  .at(kEnd, &KestrumDungeon::onLeave);
    return t;
  }

 protected:
  // The hero: in to the entrance chest, on past the spring to the door and
  // the treasure; turned back, it walks out the way it came.
  void frameChanged() override {
    const int f = currentFrame();
    double x;
    if (f < kGouryuu) x = -190 + art::progress(f, 1, 46) * 60;
    else if (f < kKaihukuSkip) x = -130 + art::progress(f, kGouryuu, 132) * 130;
    else if (f < kKaeru)
      x = art::progress(f, kKaihukuSkip, 170) * 85 + art::progress(f, 172, 192) * 45;
    else x = 60 - art::progress(f, kKaeru, kEnd) * 250;
    // The entrance chest, open once the hero has taken what lies in it.
    std::vector<Shape> s = chestShapes(f >= 48, -150, kInsideFloor - 8);
    yt::art::add(s, heroFigure(x, kInsideFloor));
    drawInsideFigure(*this, s);
  }

 private:
  static void effect(Clip& c, const char* label) {
    if (KestrumContainer* g = kestrumGame(c)) g->se_F(label);
  }
  void onEntrance() {
    KestrumContainer* g = kestrumGame(*this);
    if (g && pandaJoins(*g)) gotoAndPlay("panda");
  }
  void onEntranceChest() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    g->st_set_F("coin", 10);
    g->se_F("takara_open");
  }
  void onPandaArmour() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    g->set("bougyo_i", 5);
    showStatusText(*g, "bougyo_txt", "999");
    g->se_F("takara_open");
    g->save_F("S_kestrum", "waki_p40", true);
  }
  void onSmallDungeon() {
    KestrumContainer* g = kestrumGame(*this);
    if (g && g->get("m2") == Value(1)) gotoAndPlay("kaeru");
  }
  void onSpringGate() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g || g->flag("tosenbo") != 0) return;
    gotoAndPlay(g->get("orb_ok") == Value(false) ? "kaeru" : "kaihuku_skip");
  }
  // 5 hearts, also where fewer slots are shown.
  void onHealed() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    g->set("heart", 5);
    g->heart_set_F();
  }
  void onDoorGate() {
    KestrumContainer* g = kestrumGame(*this);
    if (g && g->get("orb_ok") == Value(false)) gotoAndPlay("hikikaesu");
  }
  void onDoorOpens() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    g->se_F("key_open");
    if (Clip* door = child("tobira")) door->gotoAndPlay("open");
  }
  void onLastTreasure() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    if (Clip* treasure = child("takara2")) treasure->gotoAndPlay("open");
    g->se_F("sp_get");
    showStatusItem(*g, "item3");
  }
  // The winged monster as the hero will fight it; the hero chooses by the
  // same rule.
  void showMonster() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    Clip* monster = sceneClip(*g, "zako.zako01");
    if (!monster) return;
    bool allMax = true;
    for (int n = 1; n <= 8; ++n) allMax = allMax && isMax(g->get("m" + std::to_string(n)));
    if (g->flag("zako01_husho") == 0) monster->gotoAndStop("full");
    else monster->gotoAndStop(allMax ? "husho_ok" : "husho_no");
  }
  void onPandaJoins() {
    KestrumContainer* g = kestrumGame(*this);
    if (g && pandaJoins(*g)) g->set("panda_ok", true);
  }
  void onWayBackOut() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    g->se_F("inn");
    if (pandaJoins(*g)) g->bgm_F("OFF");
  }
  void onLeave() {
    if (KestrumContainer* g = kestrumGame(*this)) playHeroOn(*g);
  }
};
RegisterClip<KestrumDungeon> regDungeon("KESTRUM_DUNGEON");

// The wall by the dungeon's level: a small dungeon ("kabe1"), one of two
// rooms with or without the orb ("kabe2_orb_ari", "kabe2_orb_nashi") or
// the whole of it ("kabeMAX").
class KestrumDungeonWall : public Clip {
 public:
  KestrumDungeonWall() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(4)
                                  .label("kabe1", 1)
                                  .label("kabe2_orb_ari", 2)
                                  .label("kabe2_orb_nashi", 3)
                                  .label("kabeMAX", 4)
                                  .stops({1, 2, 3, 4})
                                  .at(1, &KestrumDungeonWall::onShown);
    return t;
  }

 protected:
  void frameChanged() override {
    static const double wallAt[] = {-60, 100, 100, 186};
    const double x = wallAt[std::clamp(currentFrame(), 1, 4) - 1];
    std::vector<Shape> s = {Shape::rect({x, kInsideFrame.y, 12, kInsideFloor - kInsideFrame.y},
                                        art::mix(art::kStone, art::kInk, 0.3), art::kInk, 1.5)};
    if (currentFrame() == 2) s.push_back(Shape::circle(x - 14, 0, 6, rgb(0x9be7ff), art::kInk, 1));
    setShapes(s);
  }

 private:
  void onShown() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    const Value m2 = g->get("m2");
    if (m2 != Value(2)) gotoAndStop("kabe" + m2.toText());
    else gotoAndStop(g->get("orb_ok") == Value(true) ? "kabe2_orb_ari" : "kabe2_orb_nashi");
  }
};
RegisterClip<KestrumDungeonWall> regWall("KESTRUM_DUNGEON_WALL");

class KestrumDungeonDoor : public Clip {
 public:
  KestrumDungeonDoor() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(12).label("open", 2).stops({1, 12});
    return t;
  }

 protected:
  void frameChanged() override {
    const double w = 24 * (1 - art::progress(currentFrame(), 2, 12));
    setShapes({Shape::rect({-14, -30, 28, 50}, art::kInk),
               Shape::rect({-12, -28, w, 46}, art::kWood, art::kInk, 1)});
  }
};
RegisterClip<KestrumDungeonDoor> regDoor("KESTRUM_DUNGEON_DOOR");

class KestrumDungeonHall : public Clip {
 public:
  KestrumDungeonHall() {
    setMouseEnabled(false);
    const Rect r = kInsideFrame;
    setShapes(
        {Shape::rect(r, rgb(0x3a3a4c), art::kInk, 2),
         Shape::rect({r.x, kInsideFloor, r.w, r.y + r.h - kInsideFloor}, art::kStone),
         // the healing spring
         Shape::ellipse({-20, kInsideFloor - 6, 50, 12}, art::withAlpha(rgb(0x7fd3ff), 0.85))});
  }
};
RegisterClip<KestrumDungeonHall> regHall("KESTRUM_DUNGEON_HALL");

}  // namespace

}  // namespace yt::kestrum
