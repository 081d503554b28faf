// WINTAM_HP_METER `ons.meter`: the frame around the bar, with the bar
// `bar` and its driver `scpt_meter`. Labels: "tenmetsu_stay" (2: plays on
// into the blink), "tenmetsu" (3 to 16, looping) and "blue_on" (17 to 25:
// the blue look of a healthy patient).
#include "frame/stop_registry.h"
#include "games/wintam/wintam_art.h"
#include "games/wintam/wintam_container.h"
#include "games/wintam/wintam_hp_bar.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

constexpr double kTrackWidth = 136;

class HpMeter : public Clip {
 public:
  HpMeter() : Clip(timeline()) {
    using namespace art;
    setShapes({Shape::roundRect({-34, -6, kTrackWidth + 44, HpBar::kHeight + 12}, 8,
                                withAlpha(kWhite, 0.9), kInk, 2),
               Shape::rect({0, 0, kTrackWidth, HpBar::kHeight}, rgb(0x3b3b48))});
    caption(*this, "HP", -17, -3, 30, kInk, 12);
  }

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(25)
          .stop(1)
          .label("tenmetsu_stay", 2)
          .label("tenmetsu", 3)
          .label("blue_on", 17)
          .stop(25)
          .child("WINTAM_HP_BAR", "bar", 1, 25, Transform::at(0, 0))
          .child("WINTAM_HP_METER_DRIVER", "scpt_meter", 1, 25)
          .at(1, &HpMeter::onFirstFrame)
          .at(2, &HpMeter::onBlinkResume)
          .at(16, &HpMeter::onBlinkLoop);
      return tl;
    }();
    return t;
  }

 protected:
  // The bar's colour follows the meter's state: red while ill, blue when
  // healthy, blinking blue in the all-MAX celebration.
  void frameChanged() override {
    auto* bar = dynamic_cast<HpBar*>(child("bar"));
    if (!bar) return;
    int f = currentFrame();
    if (f == 1) {
      bar->setColour(art::kBarRed);
    } else if (f <= 16) {
      bar->setColour(f % 4 < 2 ? art::kHealthy : art::kWhite);
    } else {
      bar->setColour(art::mix(art::kBarRed, art::kHealthy, art::progress(f, 17, 22)));
    }
  }

 private:
  void onFirstFrame() { frame::registerForStop(*this); }
  // A go-to-and-stop at "tenmetsu_stay" still runs on into the blink.
  void onBlinkResume() { play(); }
  void onBlinkLoop() { gotoAndPlay("tenmetsu"); }
};

RegisterClip<HpMeter> regMeter("WINTAM_HP_METER");

}  // namespace

}  // namespace yt::wintam
