// The pictures along the hero's road. Each reads the world the puzzle left
// behind once, on its first frame, and shows it:
//   KESTRUM_WOODS_PICTURE    the woods' level (m1), "max" at the top
//   KESTRUM_CASTLE_PICTURE   the king's castle (m6); registers itself
//   KESTRUM_ARMOUR_PICTURE   the tower's armour (m8); its "max" frame makes
//                            it the legendary armour
//   KESTRUM_SWORD_PICTURE    the hero's sword, by its attack
//   KESTRUM_SEA_PICTURE      the sea, when it reached the top
//   KESTRUM_TRENCH_PICTURE   the trench, deep from two stomps on
//   KESTRUM_BARGE_PICTURE, KESTRUM_RAFT_PICTURE, KESTRUM_NO_RAFT_PICTURE
//                            the harbour's boats
//   KESTRUM_ROAD_VISIBILITY  `t` (the tower's first floor, only at m8 1) and
//                            `takara_danjon` (the dungeon's treasure, only
//                            at m2 "MAX")
//   KESTRUM_ORB_PICTURE      the orb, once the soldiers brought it
// A level of 0 (the castle burnt, the tower fallen) shows a ruin frame of
// its own.
#include <string>

#include "frame/stop_registry.h"
#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_location.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

// A picture whose frames are all resting frames; `onShown` decides.
Timeline restingFrames(int n) {
  Timeline t;
  t.frames(n);
  for (int f = 1; f <= n; ++f) t.stop(f);
  return t;
}

// A picture shown or hidden by one rule of the world.
class KestrumShownWhen : public Clip {
 public:
  KestrumShownWhen() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = restingFrames(1).at(1, &KestrumShownWhen::onShown);
    return t;
  }

 protected:
  virtual bool shown(const KestrumContainer& g) const = 0;
  // Art that depends on the instance name, known only once placed.
  virtual void drawPlaced() {}

 private:
  void onShown() {
    drawPlaced();
    if (const KestrumContainer* g = kestrumGame(*this)) setVisible(shown(*g));
  }
};

// --- levels ---------------------------------------------------------------

class KestrumWoodsPicture : public Clip {
 public:
  KestrumWoodsPicture() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = restingFrames(5).label("max", 5).at(1, &KestrumWoodsPicture::onShown);
    return t;
  }

 protected:
  // One tree more per level; the top level holds the bomb among them.
  void frameChanged() override {
    std::vector<Shape> s;
    const int trees = currentFrame();
    for (int i = 0; i < trees; ++i) {
      const double x = -28 + i * 14;
      s.push_back(Shape::rect({x - 2, -6, 4, 8}, art::kWood));
      s.push_back(Shape::polygon({{x - 8, -6}, {x, -26}, {x + 8, -6}}, art::kLeaf, art::kInk, 1));
    }
    if (currentFrame() == 5) s.push_back(Shape::circle(0, 6, 5, rgb(0x303030), art::kInk, 1));
    setShapes(s);
  }

 private:
  void onShown() {
    if (KestrumContainer* g = kestrumGame(*this)) gotoAndStop(levelFrame(g->get("m1"), 4, 5, 1));
  }
};
RegisterClip<KestrumWoodsPicture> regWoods("KESTRUM_WOODS_PICTURE");

constexpr int kCastleMax = 5;
constexpr int kCastleRuin = 6;

class KestrumCastlePicture : public Clip {
 public:
  KestrumCastlePicture() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = restingFrames(kCastleRuin).at(1, &KestrumCastlePicture::onShown);
    return t;
  }

 protected:
  // A keep that grows a tower per level; the ruin is a blackened stump.
  void frameChanged() override {
    const int f = currentFrame();
    const Color wall = rgb(0xc04848);
    if (f == kCastleRuin) {
      setShapes({Shape::polygon({{-26, 0}, {-20, -10}, {-8, -6}, {2, -14}, {14, -5}, {26, 0}},
                                art::mix(wall, art::kInk, 0.7), art::kInk, 1.5)});
      return;
    }
    std::vector<Shape> s = {Shape::rect({-24, -20, 48, 20}, wall, art::kInk, 1.5)};
    for (int i = 0; i < f && i < 4; ++i)
      s.push_back(Shape::rect({-24 + i * 14.0, -34, 8, 14}, wall, art::kInk, 1));
    if (f == kCastleMax) s.push_back(yt::art::star(0, -40, 7, 3, 5, art::kGold, art::kInk, 1));
    setShapes(s);
  }

 private:
  void onShown() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    frame::registerForStop(*this);
    gotoAndStop(levelFrame(g->get("m6"), 4, kCastleMax, kCastleRuin));
  }
};
RegisterClip<KestrumCastlePicture> regCastle("KESTRUM_CASTLE_PICTURE");

constexpr int kArmourMax = 4;
constexpr int kArmourRuin = 5;

class KestrumArmourPicture : public Clip {
 public:
  KestrumArmourPicture() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = restingFrames(kArmourRuin)
                                  .label("max", kArmourMax)
                                  .at(1, &KestrumArmourPicture::onShown)
                                  .at(kArmourMax, &KestrumArmourPicture::onLegendary);
    return t;
  }

 protected:
  // Plain, then stronger, then the shining legendary armour; the fallen
  // tower leaves nothing but a broken plate.
  void frameChanged() override {
    const int f = currentFrame();
    if (f == kArmourRuin) {
      setShapes({Shape::polygon({{-12, 0}, {-8, -12}, {2, -8}, {10, -14}, {12, 0}}, art::kStone,
                                art::kInk, 1.5)});
      return;
    }
    const Color metal = f == kArmourMax ? art::kGold : art::mix(art::kStone, art::kWhite, 0.15 * f);
    std::vector<Shape> s = {Shape::polygon({{-14, -26}, {14, -26}, {10, 0}, {-10, 0}}, metal,
                                           art::kInk, 1.5),
                            Shape::rect({-20, -26, 8, 8}, metal, art::kInk, 1),
                            Shape::rect({12, -26, 8, 8}, metal, art::kInk, 1)};
    for (int i = 1; i < f && i < kArmourMax; ++i)
      s.push_back(Shape::line({{-9, -20.0 + i * 6}, {9, -20.0 + i * 6}}, art::kInk, 1));
    if (f == kArmourMax) s.push_back(yt::art::star(0, -13, 6, 2.5, 4, art::kWhite, art::kInk, 1));
    setShapes(s);
  }

 private:
  void onShown() {
    if (KestrumContainer* g = kestrumGame(*this))
      gotoAndStop(levelFrame(g->get("m8"), 3, kArmourMax, kArmourRuin));
  }
  void onLegendary() {
    if (KestrumContainer* g = kestrumGame(*this)) g->set("densetsu_yoroi", true);
  }
};
RegisterClip<KestrumArmourPicture> regArmour("KESTRUM_ARMOUR_PICTURE");

class KestrumSwordPicture : public Clip {
 public:
  KestrumSwordPicture() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = restingFrames(3).at(1, &KestrumSwordPicture::onShown);
    return t;
  }

 protected:
  // A longer, brighter blade for every point of attack.
  void frameChanged() override {
    const int f = currentFrame();
    const double len = 16 + f * 6;
    const Color blade = art::mix(art::kStone, rgb(0x9be7ff), (f - 1) / 2.0);
    setShapes({Shape::polygon({{-2, 0}, {-2, -len}, {0, -len - 5}, {2, -len}, {2, 0}}, blade,
                              art::kInk, 1),
               Shape::rect({-7, 0, 14, 3}, art::kGold, art::kInk, 1),
               Shape::rect({-1.5, 3, 3, 7}, art::kWood)});
  }

 private:
  // Before the first reset the attack is unset: the first frame stays.
  void onShown() {
    if (KestrumContainer* g = kestrumGame(*this))
      gotoAndStop(levelFrame(g->get("kougeki_i"), 3, 3, 1));
  }
};
RegisterClip<KestrumSwordPicture> regSword("KESTRUM_SWORD_PICTURE");

// --- the sea and the harbour -----------------------------------------------

class KestrumSeaPicture : public KestrumShownWhen {
 public:
  KestrumSeaPicture() {
    setShapes({Shape::ellipse({-40, -10, 80, 20}, art::kWater, art::kInk, 1),
               Shape::line({{-26, 0}, {-18, -3}, {-10, 0}, {-2, -3}, {6, 0}}, art::kWhite, 1.5)});
  }

 protected:
  bool shown(const KestrumContainer& g) const override { return isMax(g.get("m7")); }
};
RegisterClip<KestrumSeaPicture> regSea("KESTRUM_SEA_PICTURE");

class KestrumTrenchPicture : public Clip {
 public:
  KestrumTrenchPicture() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = restingFrames(2).at(1, &KestrumTrenchPicture::onShown);
    return t;
  }

 protected:
  void frameChanged() override {
    const double depth = currentFrame() == 2 ? 14 : 5;
    setShapes({Shape::rect({-40, 0, 80, depth}, art::kTrench, art::kInk, 1)});
  }

 private:
  void onShown() {
    if (KestrumContainer* g = kestrumGame(*this)) gotoAndStop(g->flag("mizo") >= 2 ? 2 : 1);
  }
};
RegisterClip<KestrumTrenchPicture> regTrench("KESTRUM_TRENCH_PICTURE");

class KestrumBargePicture : public KestrumShownWhen {
 public:
  KestrumBargePicture() {
    setShapes({Shape::polygon({{-18, 0}, {18, 0}, {12, 8}, {-12, 8}}, art::kWood, art::kInk, 1.5)});
  }

 protected:
  bool shown(const KestrumContainer& g) const override { return g.flag("hashike") == 1; }
};
RegisterClip<KestrumBargePicture> regBarge("KESTRUM_BARGE_PICTURE");

class KestrumRaftPicture : public KestrumShownWhen {
 public:
  KestrumRaftPicture() {
    std::vector<Shape> s;
    for (int i = 0; i < 4; ++i)
      s.push_back(Shape::roundRect({-16 + i * 8.0, -3, 8, 6}, 3, art::kWood, art::kInk, 1));
    setShapes(s);
  }

 protected:
  bool shown(const KestrumContainer& g) const override { return g.flag("ikada") == 1; }
};
RegisterClip<KestrumRaftPicture> regRaft("KESTRUM_RAFT_PICTURE");

// The empty jetty where a raft would lie.
class KestrumNoRaftPicture : public KestrumShownWhen {
 public:
  KestrumNoRaftPicture() {
    setShapes({Shape::rect({-16, -2, 32, 4}, art::mix(art::kWood, art::kInk, 0.3)),
               Shape::rect({-14, 2, 3, 8}, art::kWood), Shape::rect({11, 2, 3, 8}, art::kWood)});
  }

 protected:
  bool shown(const KestrumContainer& g) const override { return g.flag("ikada") == 0; }
};
RegisterClip<KestrumNoRaftPicture> regNoRaft("KESTRUM_NO_RAFT_PICTURE");

// --- the tower's first floor, the dungeon's treasure, the orb ----------------

class KestrumRoadVisibility : public KestrumShownWhen {
 protected:
  bool shown(const KestrumContainer& g) const override {
    if (name() == "t") return g.get("m8") == Value(1);
    if (name() == "takara_danjon") return isMax(g.get("m2"));
    return true;
  }
  void drawPlaced() override {
    if (name() == "takara_danjon") setShapes(chestShapes(false));
    else
      setShapes(
          {Shape::rect({-20, -4, 40, 8}, art::mix(rgb(0xa07a4a), art::kInk, 0.2), art::kInk, 1)});
  }
};
RegisterClip<KestrumRoadVisibility> regVisibility("KESTRUM_ROAD_VISIBILITY");

class KestrumOrbPicture : public KestrumShownWhen {
 public:
  KestrumOrbPicture() {
    setShapes({Shape::circle(0, 0, 9, rgb(0x9be7ff), art::kInk, 1.5),
               Shape::circle(-3, -3, 3, art::kWhite)});
  }

 protected:
  bool shown(const KestrumContainer& g) const override { return g.get("orb_ok") == Value(true); }
};
RegisterClip<KestrumOrbPicture> regOrb("KESTRUM_ORB_PICTURE");

}  // namespace

}  // namespace yt::kestrum
