// The inside of the tower, KESTRUM_TOWER_INSIDE: the location where the
// hero waits at the tower. It has as many floors as the tower was built
// (m8: 1 to 3, or "MAX" for four); the hero climbs to the top floor, opens
// the chest there, takes the armour of the tower's level and leaves with
// the key.
//   fff      the floor the hero is on
//   takara   the chest KESTRUM_TOWER_CHEST, holding the armour
//            KESTRUM_TOWER_ARMOUR (`takara`)
//   ppp      the hero walking a floor above the first,
//            KESTRUM_TOWER_WALKER
//   kaidan   the stairs KESTRUM_TOWER_STAIRS (`kudari` down, `nobori` up)
//   maku     the curtain between floors, KESTRUM_TOWER_CURTAIN
//   haikei   the floor's background (its frame is the floor)
//   t        the first floor's picture, only when the tower has one floor
// On floor 1 the chest plays through (coins, armour, out); on a higher
// floor the walker stops it on its opening, and the armour leads out.
#include <string>

#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_location.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

constexpr int kGoF2 = 35;
constexpr int kF2 = 51;
constexpr int kOut = 52;
constexpr int kEnd = 70;
constexpr int kTopFloor = 4;

const Color kTowerWall = rgb(0xa07a4a);

// The floor with the chest: the tower's level, or the top floor for "MAX".
bool onTreasureFloor(const Clip& tower, const KestrumContainer& g) {
  const Value floor = tower.get("fff");
  return floor == g.get("m8") || floor == Value(kTopFloor);
}

// The hero on the floor of the inside view.
std::vector<Shape> heroShapes(double x) { return heroFigure(x, kInsideFloor); }

class KestrumTowerInside : public Clip {
 public:
  KestrumTowerInside() : Clip(timeline()) {
    setMouseChildren(false);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline
        t = Timeline()
                .frames(kEnd)
                .label("go_f2", kGoF2)
                .label("f2", kF2)
                .label("out", kOut)
                .stops({50, kF2, kEnd})
                .child("KESTRUM_TOWER_FLOOR", "haikei", 1, kEnd, Transform::at(0, 0))
                .child("KESTRUM_ROAD_VISIBILITY", "t", 2, kEnd, Transform::at(0, kInsideFloor + 12))
                .child("KESTRUM_TOWER_STAIRS", "kaidan", 2, kF2, Transform::at(0, kInsideFloor - 7))
                .child("KESTRUM_TOWER_CHEST", "takara", 3, kF2, Transform::at(0, kInsideFloor - 8))
                .child("KESTRUM_TOWER_WALKER", "ppp", 2, kF2)
                .child("KESTRUM_INSIDE_FIGURE", "yuusha", 1, kEnd)
                .child("KESTRUM_TOWER_CURTAIN", "maku", 2, kF2, Transform::at(0, 0))
                .code(1, [](Clip& c) { arriveAt(c); })
                .code(2, [](Clip& c) { c.set("fff", 1); })
                .at(7, &KestrumTowerInside::onChestOnFloorOne)
                .at(25, &KestrumTowerInside::onClimbOrNot)
                .at(34, &KestrumTowerInside::onOpenChest)
                .code(49,
                      [](Clip& c) {
                        if (KestrumContainer* g = kestrumGame(c)) g->se_F("inn");
                      })
                .at(50, &KestrumTowerInside::onUpstairs)
                .at(55, &KestrumTowerInside::onKey)
                .at(kEnd, &KestrumTowerInside::onLeave);
    return t;
  }

 protected:
  // The hero walks in across the first floor, and out at the end; on the
  // floors above, the walker shows it.
  void frameChanged() override {
    const int f = currentFrame();
    if (f >= 2 && f <= 34)
      drawInsideFigure(*this, heroShapes(-190 + art::progress(f, 2, 34) * 170));
    else if (f >= kGoF2 && f <= 50)
      drawInsideFigure(*this, heroShapes(-20 + art::progress(f, kGoF2, 50) * 170));
    else if (f >= kOut) drawInsideFigure(*this, heroShapes(-art::progress(f, kOut, kEnd) * 190));
    else drawInsideFigure(*this, {});
  }

 private:
  void onChestOnFloorOne() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    if (Clip* chest = child("takara"); chest && g->get("m8") != Value(1)) chest->setVisible(false);
  }
  void onClimbOrNot() {
    KestrumContainer* g = kestrumGame(*this);
    if (g && g->get("m8") != Value(1)) gotoAndPlay("go_f2");
  }
  void onOpenChest() {
    if (!kestrumGame(*this)) return;
    stop();
    if (Clip* chest = child("takara")) chest->gotoAndPlay("open_box");
  }
  void onUpstairs() {
    if (!kestrumGame(*this)) return;
    if (Clip* curtain = child("maku")) curtain->gotoAndPlay("on");
  }
  // Every visit ends with the key.
  void onKey() {
    if (KestrumContainer* g = kestrumGame(*this)) showStatusItem(*g, "item1");
  }
  void onLeave() {
    if (KestrumContainer* g = kestrumGame(*this)) playHeroOn(*g);
  }
};
RegisterClip<KestrumTowerInside> regInside("KESTRUM_TOWER_INSIDE");

class KestrumTowerFloor : public Clip {
 public:
  KestrumTowerFloor() : Clip(timeline()) {
    setMouseChildren(false);
    label_ = &art::addText(*this, "kai", 0, kInsideFrame.y + 16, 14, art::kWhite, 60);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(kTopFloor).stops({1, 2, 3, 4});
    return t;
  }

 protected:
  void frameChanged() override {
    const double shade = 0.08 * currentFrame();
    const Rect r = kInsideFrame;
    setShapes({Shape::rect(r, art::mix(kTowerWall, art::kInk, 0.35 + shade), art::kInk, 2),
               Shape::rect({r.x, kInsideFloor, r.w, r.y + r.h - kInsideFloor},
                           art::mix(art::kStone, art::kInk, shade))});
    if (label_) label_->setText(std::to_string(currentFrame()) + "F");
  }

 private:
  TextField* label_ = nullptr;
};
RegisterClip<KestrumTowerFloor> regFloor("KESTRUM_TOWER_FLOOR");

// Floors 2 and 4 show frame 2 (down on the left, up on the right), floor 3
// frame 3 (the other way round).
class KestrumTowerStairs : public Clip {
 public:
  KestrumTowerStairs() : Clip(timeline()) {
    setMouseChildren(false);
    for (const char* part : {"kudari", "nobori"}) {
      auto c = std::make_shared<Clip>();
      c->setName(part);
      std::vector<Shape> steps;
      for (int i = 0; i < 4; ++i)
        steps.push_back(
            Shape::rect({i * 7.0, -i * 7.0, 8, 7.0 + i * 7}, art::kStone, art::kInk, 1));
      c->setShapes(steps);
      addChild(c);
    }
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(4)
                                  .stops({1, 2, 3, 4})
                                  .code(1,
                                        [](Clip& c) {
                                          KestrumContainer* g = kestrumGame(c);
                                          if (g && c.name() == "kaidan" && g->get("m8") == Value(1))
                                            c.setVisible(false);
                                        })
                                  .code(4, [](Clip& c) { c.gotoAndStop(2); });
    return t;
  }

 protected:
  void frameChanged() override {
    const bool flipped = currentFrame() == 3;
    if (Clip* down = child("kudari")) down->setPosition(flipped ? 140 : -175, 0);
    if (Clip* up = child("nobori")) up->setPosition(flipped ? -175 : 140, 0);
  }
};
RegisterClip<KestrumTowerStairs> regStairs("KESTRUM_TOWER_STAIRS");

constexpr int kOpenBox = 2;

class KestrumTowerChest : public Clip {
 public:
  KestrumTowerChest() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(19)
                                  .label("open_box", kOpenBox)
                                  .stops({1, 19})
                                  .child("KESTRUM_TOWER_ARMOUR", "takara", kOpenBox, 19,
                                         Transform::at(0, -14))
                                  .code(kOpenBox,
                                        [](Clip& c) {
                                          if (KestrumContainer* g = kestrumGame(c))
                                            g->se_F("takara_open");
                                        })
                                  .code(3,
                                        [](Clip& c) {
                                          if (KestrumContainer* g = kestrumGame(c))
                                            g->st_set_F("coin", 10);
                                        })
                                  .code(19, [](Clip& c) {
                                    if (kestrumGame(c) && c.parent())
                                      c.parent()->gotoAndPlay("out");
                                  });
    return t;
  }

 protected:
  void frameChanged() override { setShapes(chestShapes(currentFrame() >= kOpenBox)); }
};
RegisterClip<KestrumTowerChest> regChest("KESTRUM_TOWER_CHEST");

// The armour of the tower's level: it sets the defence to that level, also
// where that is below what the hero had.
class KestrumTowerArmour : public Clip {
 public:
  KestrumTowerArmour() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(22)
                                  .stop(22)
                                  .at(2, &KestrumTowerArmour::onPutOn)
                                  .at(22, &KestrumTowerArmour::onLeadOut);
    return t;
  }

 protected:
  void frameChanged() override {
    const double y = -art::progress(currentFrame(), 1, 12) * 20;
    setShapes({Shape::polygon({{-9, y - 16}, {9, y - 16}, {6, y}, {-6, y}},
                              art::mix(art::kStone, art::kWhite, 0.3), art::kInk, 1.2)});
  }

 private:
  void onPutOn() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    const Value m8 = g->get("m8");
    g->set("bougyo_i", isMax(m8) ? Value(kTopFloor) : m8);
    g->st_set_F("bougyo", 0);
  }
  void onLeadOut() {
    if (!kestrumGame(*this)) return;
    Clip* chest = parent();
    if (Clip* tower = chest ? chest->parent() : nullptr) tower->gotoAndPlay("out");
  }
};
RegisterClip<KestrumTowerArmour> regArmour("KESTRUM_TOWER_ARMOUR");

constexpr int kLeft = 31;
constexpr int kToChest = 62;

class KestrumTowerWalker : public Clip {
 public:
  KestrumTowerWalker() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(81)
                                  .label("left", kLeft)
                                  .label("takara", kToChest)
                                  .stops({1, 30, 60, 81})
                                  .at(21, &KestrumTowerWalker::onChestHere)
                                  .at(30, &KestrumTowerWalker::onUpstairs)
                                  .at(51, &KestrumTowerWalker::onChestHere)
                                  .at(60, &KestrumTowerWalker::onUpstairs)
                                  .code(61, [](Clip& c) { c.gotoAndPlay("left"); })
                                  .at(81, &KestrumTowerWalker::onOpenChest);
    return t;
  }

 protected:
  // First walk left to right, second right to left, then to the chest in
  // the middle of the floor.
  void frameChanged() override {
    const int f = currentFrame();
    if (f == 1) {
      setShapes({});
      return;
    }
    double x = 0;
    if (f < kLeft) x = -150 + art::progress(f, 2, 30) * 300;
    else if (f < kToChest) x = 150 - art::progress(f, kLeft, 60) * 300;
    else x = -40 * (1 - art::progress(f, kToChest, 75));
    setShapes(heroShapes(x));
  }

 private:
  void onChestHere() {
    KestrumContainer* g = kestrumGame(*this);
    if (g && parent() && onTreasureFloor(*parent(), *g)) gotoAndPlay("takara");
  }
  void onUpstairs() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    g->se_F("inn");
    if (Clip* curtain = parent() ? parent()->child("maku") : nullptr) curtain->gotoAndPlay("on");
  }
  void onOpenChest() {
    if (!kestrumGame(*this)) return;
    if (Clip* chest = parent() ? parent()->child("takara") : nullptr)
      chest->gotoAndStop("open_box");
  }
};
RegisterClip<KestrumTowerWalker> regWalker("KESTRUM_TOWER_WALKER");

class KestrumTowerCurtain : public Clip {
 public:
  KestrumTowerCurtain() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(10)
                                  .label("on", 2)
                                  .stop(1)
                                  .at(6, &KestrumTowerCurtain::onNextFloor)
                                  .code(10, [](Clip& c) { c.gotoAndStop(1); });
    return t;
  }

 protected:
  // Closes to black by frame 6, opens again on the next floor.
  void frameChanged() override {
    const int f = currentFrame();
    if (f == 1) {
      setShapes({});
      return;
    }
    const double k = f <= 6 ? art::progress(f, 2, 6) : 1 - art::progress(f, 6, 10);
    setShapes({Shape::rect(kInsideFrame, art::withAlpha(art::kInk, k))});
  }

 private:
  void onNextFloor() {
    KestrumContainer* g = kestrumGame(*this);
    Clip* tower = parent();
    if (!g || !tower) return;
    tower->gotoAndStop("f2");
    tower->set("fff", tower->get("fff").toNumber() + 1);
    Clip* stairs = tower->child("kaidan");
    if (stairs) stairs->nextFrame();
    if (Clip* floor = tower->child("haikei"))
      floor->gotoAndStop(static_cast<int>(tower->get("fff").toNumber()));
    if (onTreasureFloor(*tower, *g)) {
      if (Clip* chest = tower->child("takara")) chest->setVisible(true);
      if (Clip* up = stairs ? stairs->child("nobori") : nullptr) up->setVisible(false);
    }
    if (Clip* walker = tower->child("ppp")) walker->play();
  }
};
RegisterClip<KestrumTowerCurtain> regCurtain("KESTRUM_TOWER_CURTAIN");

}  // namespace

}  // namespace yt::kestrum
