// HUMBRAY_INSTRUCTIONS (`torisetsu`): shown over the title's practice
// field, passing every tap to the field beneath; the start button sends it
// to "stay" (hidden). It holds the tap hint `tap_m` and a demonstration of
// the mole's lift `lift`.
#include <cmath>

#include "app/app_root.h"
#include "games/humbray/humbray_art.h"
#include "games/humbray/humbray_container.h"
#include "runtime/library.h"

namespace yt::humbray {

namespace {

constexpr int kStay = 5;

class HumbrayInstructions : public Clip {
 public:
  HumbrayInstructions() : Clip(timeline()) {
    const char* const lines[4] = {"Tap: jump the rocks!", "Swat the roaches, spare the beetles!",
                                  "Tap: jump the holes!", "Tap: stop and go among the moles!"};
    for (int lane = 1; lane <= 4; ++lane) {
      art::caption(*this, "line" + std::to_string(lane), lines[lane - 1], 150,
                   art::laneTop(lane) + 12, 320, art::mix(art::laneTint(lane), art::kInk, 0.4), 15);
    }
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kStay)
                                  .label("stay", kStay)
                                  .stops({1, kStay})
                                  .child("HUMBRAY_TAP_HINT", "tap_m", 1, kStay,
                                         Transform::at(150, art::laneTop(1) + 70))
                                  .child("HUMBRAY_MOLE_LIFT", "lift", 1, kStay,
                                         Transform::at(330, art::groundY(4)))
                                  .at(1, &HumbrayInstructions::onFirstFrame);
    return t;
  }

 protected:
  void frameChanged() override { setVisible(currentFrame() < kStay); }

 private:
  void onFirstFrame() {
    art::passTaps(*this);
    stop();
  }
};

// HUMBRAY_TAP_HINT (`torisetsu.tap_m`): a pointing finger that bobs over
// the field until the first tap on a character in the title, or the opening
// of the album, sends it to "stay".
constexpr int kOn = 2, kOn1 = 20, kLoopEnd = 69, kHidden = 70;

class HumbrayTapHint : public Clip {
 public:
  HumbrayTapHint() : Clip(timeline()) {
    art::passTaps(*this);
    art::caption(*this, "text", "TAP!", -40, -40, 80, art::kHeader, 22);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kHidden)
                                  .label("on", kOn)
                                  .label("on1", kOn1)
                                  .label("stay", kHidden)
                                  .stop(kHidden)
                                  .at(1, &HumbrayTapHint::onFirstFrame)
                                  .at(kLoopEnd, &HumbrayTapHint::onLoopEnd);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    setVisible(f < kHidden);
    const double bob = 6 * std::sin(f * M_PI / 6);
    setShapes({Shape::circle(0, 10 + bob, 14, art::withAlpha(art::kWhite, 0.9), art::kInk, 2),
               Shape::polygon({{-5, -6 + bob}, {5, -6 + bob}, {0, -16 + bob}}, art::kInk)});
  }

 private:
  void onFirstFrame() {
    if (humbrayGame(*this)) {
      gotoAndPlay("on");
    } else {
      gotoAndStop("stay");
    }
  }
  void onLoopEnd() {
    if (humbrayGame(*this)) {
      gotoAndPlay("on1");
    } else {
      gotoAndStop("stay");
    }
  }
};

RegisterClip<HumbrayInstructions> regInstructions("HUMBRAY_INSTRUCTIONS");
RegisterClip<HumbrayTapHint> regHint("HUMBRAY_TAP_HINT");

}  // namespace

}  // namespace yt::humbray
