// MARVET_VASE_ITEM (`p6`): the vase. It stands for one turn as a vase (the
// digger may put the flower in then) and turns into the pot at its third
// turn; a flowered pot steams, and its steam ends that turn. Once the
// digger has installed the pot over the fire ("tsubo_ok") the item only
// passes.
#include "frame/scene_item.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kStay = 2;
constexpr int kOn = 3;
constexpr int kEntryEnd = 17;
constexpr int kTurn2 = 18;
constexpr int kVaseStands = 24;
constexpr int kTurn3 = 25;
constexpr int kPotMade = 31;
constexpr int kPassRest = 32;
constexpr int kPass = 33;
constexpr int kInstalled = 36;  // "tsubo_ok"
constexpr int kInstalledPass = 37;

class MarvetVaseItem : public frame::SceneItem {
 public:
  MarvetVaseItem() : SceneItem(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline
        t = Timeline()
                .frames(kInstalledPass)
                .label("stay", kStay)
                .label("on", kOn)
                .label("tsubo_ok", kInstalled)
                .stops({kStay, kEntryEnd, kVaseStands, kPotMade, kInstalled})
                .child("MARVET_VASE_PICTURE", "vase", kOn, kVaseStands)
                // The pot stays through "tsubo_ok", hidden, so a steam it runs still ends its turn.
                .child("MARVET_POT", "p6", kTurn3, kInstalledPass)
                .child("LEVELUP", "m6", 21, 21, Transform::at(0, -34))
                .at(1, &MarvetVaseItem::onItemStart)
                .at(kOn, &MarvetVaseItem::onStepStarts)
                .at(kTurn2, &MarvetVaseItem::onStepStarts)
                .at(kTurn3, &MarvetVaseItem::onStepStarts)
                .at(kPassRest, &MarvetVaseItem::onStepStarts)
                .at(kEntryEnd, &MarvetVaseItem::onHandOn)
                .at(kVaseStands, &MarvetVaseItem::onVaseStands)
                .at(kPotMade, &MarvetVaseItem::onPotMade)
                .at(kPass, &MarvetVaseItem::onPass)
                .at(kInstalled, &MarvetVaseItem::onInstalled)
                .at(kInstalledPass, &MarvetVaseItem::handOnAndRest);
    return t;
  }

 protected:
  void frameChanged() override {
    if (Clip* pot = child("p6")) pot->setVisible(currentFrame() < kInstalled);
  }

 private:
  void handOnStep() {
    stepping_ = false;
    handOn();
  }
  void onStepStarts() { stepping_ = true; }
  void onHandOn() { handOnStep(); }

  void onVaseStands() {
    MarvetContainer* g = marvetGame(*this);
    if (!g) return;
    g->vase = 1;
    handOnStep();
  }

  void onPotMade() {
    MarvetContainer* g = marvetGame(*this);
    if (!g) return;
    g->vase = 0;
    g->tsubo = 1;
    Clip* pot = child("p6");
    if (g->tsubo_flower == 1 && pot) {
      // The flowered pot steams; the steam ends the turn.
      stepping_ = false;
      pot->gotoAndPlay("flower_in");
    } else {
      handOnStep();
    }
  }

  void onPass() {
    handOnStep();
    prevFrame();
  }

  // The installation may have sent the vase here in the middle of a step:
  // that step still hands the turn on.
  void onInstalled() {
    if (stepping_) handOnStep();
  }

  bool stepping_ = false;
};

// The vase picture `vase`: empty, or with the flower put in ("flower_in").
constexpr int kFlowerIn = 2;
constexpr int kFlowerInEnd = 10;

class MarvetVasePicture : public Clip {
 public:
  MarvetVasePicture() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline
        t = Timeline().frames(kFlowerInEnd).label("flower_in", kFlowerIn).stops({1, kFlowerInEnd});
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    std::vector<Shape> s{
        Shape::polygon({{-7, 0}, {-10, -14}, {-5, -24}, {5, -24}, {10, -14}, {7, 0}},
                       art::itemColour(6), art::kInk, 1.2)};
    if (f >= kFlowerIn) {
      const double k = yt::art::progress(f, kFlowerIn, kFlowerInEnd);
      s.push_back(Shape::line({{0, -24}, {0, -24 - 10 * k}}, art::kGrass, 2));
      s.push_back(Shape::circle(0, -26 - 10 * k, 4 * k + 1, rgb(0xf06aa0), art::kInk, 1));
    }
    setShapes(std::move(s));
  }
};

RegisterClip<MarvetVaseItem> reg("MARVET_VASE_ITEM");
RegisterClip<MarvetVasePicture> regPicture("MARVET_VASE_PICTURE");

}  // namespace

}  // namespace yt::marvet
