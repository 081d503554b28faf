// HUMBRAY_MOLE_LIFT: the lift `lift` of every mole (and the demonstration
// in the instructions). It rests down, waits 1 to 49 frames at random,
// rises ("on"), waits up, and falls ("off") once a draw allows it and its
// mole `hh` is clear of `tama`. Its hit area `hhh` is raised from frame 9
// of the rise to frame 18 of the fall.
#include <algorithm>
#include <cmath>

#include "games/humbray/humbray_art.h"
#include "games/humbray/humbray_container.h"
#include "runtime/library.h"
#include "runtime/random.h"
#include "runtime/stage.h"

namespace yt::humbray {

namespace {

constexpr int kOn = 2;
// The rise drawing ends and the hit area goes up on this same frame, so the area is never up over
// a half-risen mole on the way up.
constexpr int kUpArea = 9;
constexpr int kUp = 13;
constexpr int kOff = 14;
constexpr int kDownArea = 18;
constexpr int kDown = 26;
// Both waits share this listener name. Each removes its listener before playing on, so the rise
// wait is gone by the time the fall wait is added.
const char* const kWait = "wait";

// The comparisons include equality, so rectangles that merely touch along an edge count as
// overlapping.
bool overlap(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

// The mole's hit area: raised over the mole, or sunk below the ground where
// it can never hold `tama`'s point at the ground line.
class MoleHitArea : public Clip {
 public:
  MoleHitArea() : Clip(timeline()) {
    art::passTaps(*this);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(2).label("down", 1).stop(1).label("up", 2).stop(2);
    return t;
  }

 protected:
  void frameChanged() override {
    // With y growing downward and the ground at 0, the raised area spans -40 to 4 and so includes
    // the ground line, while the sunk one starts at 8.
    setShapes({art::hitArea(currentFrame() == 2 ? Rect{-14, -40, 28, 44} : Rect{-10, 8, 20, 6})});
  }
};

class HumbrayMoleLift : public Clip {
 public:
  HumbrayMoleLift() : Clip(timeline()) {
    art::passTaps(*this);
    auto mole = std::make_shared<Clip>();
    mole->setName("hh");
    mole->setShapes(moleShapes());
    mole->setScaleY(kSunk);
    addChild(mole);
    ClipPtr area = createClip("HUMBRAY_MOLE_HIT_AREA");
    area->setName("hhh");
    addChild(area);
  }

  // Frames left in the current wait; the rise and the fall share it, and each stop frame sets it
  // back to 50.
  int count = 50;

  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kDown)
                                  .label("stay", 1)
                                  .label("on", kOn)
                                  .label("off", kOff)
                                  .stops({1, kUp})
                                  .at(1, &HumbrayMoleLift::onStay)
                                  .at(kUpArea, &HumbrayMoleLift::onRaiseArea)
                                  .at(kUp, &HumbrayMoleLift::onUp)
                                  .at(kDownArea, &HumbrayMoleLift::onSinkArea)
                                  .at(kDown, &HumbrayMoleLift::onDown);
    return t;
  }

 protected:
  void frameChanged() override {
    Clip* mole = child("hh");
    if (!mole) return;
    const int f = currentFrame();
    double up = 0;
    if (f >= kOn && f < kOff) up = yt::art::progress(f, kOn, kUpArea);
    if (f >= kOff) up = 1 - yt::art::progress(f, kOff, kDownArea);
    // The shapes stand on y 0, so scaling makes the mole grow out of the ground: at rest 0.15 of
    // 36 pixels, about 5, stay visible, and `up` at 0.5 gives a scale of 0.575.
    mole->setScaleY(kSunk + (1 - kSunk) * up);
  }

 private:
  static constexpr double kSunk = 0.15;

  static std::vector<Shape> moleShapes() {
    const Color fur = rgb(0x7b5434);
    return {Shape::roundRect({-14, -36, 28, 36}, 12, fur, art::kInk, 1.5),
            Shape::ellipse({-6, -24, 12, 9}, rgb(0xf2b8a0)),
            Shape::circle(0, -23, 2.5, rgb(0xd8576a)),
            Shape::circle(-5, -29, 1.6, art::kInk),
            Shape::circle(5, -29, 1.6, art::kInk),
            Shape::roundRect({-14, -8, 28, 8}, 3, rgb(0xf0a92a), art::kInk, 1.2)};
  }

  void onStay() {
    HumbrayContainer* g = humbrayGame(*this);
    // The flag is read only on arrival here: after a game over no new rise is armed, but a wait
    // already running goes on.
    if (g && !g->gameover_on) {
      stage().addFrameListener(*this, kWait, [this] { riseWait(); });
    }
    count = 50;
  }

  void riseWait() {
    if (!humbrayGame(*this)) {
      stage().removeFrameListener(*this, kWait);
      return;
    }
    count -= 1;
    // The first call draws among 49 values, the next among 48, so every length from 1 to 49 is
    // equally likely; at a count of 1 the draw must give 0, which ends the wait before the count
    // can reach 0.
    if (static_cast<int>(std::floor(random01() * count)) == 0) {
      stage().removeFrameListener(*this, kWait);
      gotoAndPlay("on");
    }
  }

  void onRaiseArea() {
    if (Clip* area = child("hhh")) area->gotoAndStop("up");
  }

  void onUp() {
    HumbrayContainer* g = humbrayGame(*this);
    if (g && !g->gameover_on) {
      stage().addFrameListener(*this, kWait, [this] { fallWait(); });
    }
    count = 50;
  }

  void fallWait() {
    HumbrayContainer* g = humbrayGame(*this);
    if (!g) {
      stage().removeFrameListener(*this, kWait);
      return;
    }
    // Unlike the rise, this wait can outlast its count, as `tama` may block the fall. Held at 0,
    // the count lets every later draw pass; below 0 the floor would almost always be negative and
    // the mole would stay up.
    count = std::max(0, count - 1);
    if (static_cast<int>(std::floor(random01() * count)) != 0) return;
    Clip* mole = child("hh");
    Clip* tama = g->child("tama");
    // The listener stays on, so the fall is tried again on a later frame.
    if (mole && tama && overlap(mole->bounds(), tama->bounds())) return;
    stage().removeFrameListener(*this, kWait);
    gotoAndPlay("off");
  }

  void onSinkArea() {
    if (Clip* area = child("hhh")) area->gotoAndStop("down");
  }

  // Frame 1 is a stop whose action arms the next wait, which closes the cycle.
  void onDown() { gotoAndPlay("stay"); }
};

// The lift's constructor creates its area by this name, so the two must match.
RegisterClip<MoleHitArea> regArea("HUMBRAY_MOLE_HIT_AREA");
RegisterClip<HumbrayMoleLift> regLift("HUMBRAY_MOLE_LIFT");

}  // namespace

}  // namespace yt::humbray
