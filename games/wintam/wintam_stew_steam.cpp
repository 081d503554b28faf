// WINTAM_STEW_STEAM `yuge`: the steam of a pot. A pot that comes on the
// screen after the stew has steamed (`yuge_ok`) steams from the start;
// otherwise the steam rests at "stay" until the father's stew plays "on".
#include <cmath>

#include "frame/stop_registry.h"
#include "games/wintam/wintam_art.h"
#include "games/wintam/wintam_container.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

class StewSteam : public Clip {
 public:
  StewSteam() : Clip(timeline()) { setMouseEnabled(false); }

  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(39)
                                  .label("stay", 2)
                                  .stop(2)
                                  .label("on", 4)
                                  .label("be", 10)
                                  .at(1, &StewSteam::onFirstFrame)
                                  .at(8, &StewSteam::onPlayOn)
                                  .at(14, &StewSteam::onPlayOn)
                                  .at(37, &StewSteam::onLoop)
                                  .at(38, &StewSteam::onLoop)
                                  .at(39, &StewSteam::onLoop);
    return t;
  }

 protected:
  // Three wisps rise and sway while the stew steams.
  void frameChanged() override {
    int f = currentFrame();
    if (f < 4) {
      setShapes({});
      return;
    }
    double strength = f < 10 ? art::progress(f, 4, 10) : 1.0;
    std::vector<Shape> s;
    for (int i = 0; i < 3; ++i) {
      double phase = (f * 0.25) + i * 2.1;
      double rise = std::fmod(f * 1.5 + i * 9, 27.0);
      double x = (i - 1) * 12 + 5 * std::sin(phase);
      s.push_back(Shape::circle(x, -rise, 5 + rise * 0.15,
                                art::withAlpha(art::kWhite, 0.7 * strength * (1 - rise / 30))));
    }
    setShapes(std::move(s));
  }

 private:
  void onFirstFrame() {
    auto* g = wintamGame(*this);
    if (!g) {
      stop();
      return;
    }
    frame::registerForStop(*this);
    if (g->flag("yuge_ok") == 1) {
      gotoAndPlay("be");
    } else {
      gotoAndStop("stay");
    }
  }
  void onPlayOn() { play(); }
  void onLoop() { gotoAndPlay("be"); }
};

RegisterClip<StewSteam> reg("WINTAM_STEW_STEAM");

}  // namespace

}  // namespace yt::wintam
