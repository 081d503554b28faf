// WINTAM_WARMTH_BEAM `dan`: the fireplace's warmth reaching the patient, a
// child of the fireplace's stage clips. From "on" it plays to frame 27 and
// makes one healing step; the meter's settling hands the turn back.
#include <cmath>

#include "frame/stop_registry.h"
#include "games/wintam/wintam_art.h"
#include "games/wintam/wintam_container.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

// The patient's chest on the stage.
constexpr Point kPatientOnStage = {240, 280};

class WarmthBeam : public Clip {
 public:
  WarmthBeam() : Clip(timeline()) { setMouseEnabled(false); }

  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(27)
                                  .stop(1)
                                  .label("on", 2)
                                  .stop(27)
                                  .at(1, &WarmthBeam::onFirstFrame)
                                  .at(27, &WarmthBeam::onWarm);
    return t;
  }

 protected:
  // Three warm waves travel from the hearth to the patient.
  void frameChanged() override {
    int f = currentFrame();
    if (f == 1 || f == 27) {
      setShapes({});
      return;
    }
    Point to = stageToLocal(kPatientOnStage);
    std::vector<Shape> s;
    for (int i = 0; i < 3; ++i) {
      double k = art::progress(f - i * 4, 2, 22);
      if (k <= 0 || k >= 1) continue;
      Point c{to.x * k, to.y * k};
      double r = 10 + 8 * std::sin(k * 3.14159);
      s.push_back(Shape::circle(c.x, c.y, r, art::withAlpha(rgb(0xff9a3c), 0.55),
                                art::withAlpha(art::kGlow, 0.9), 2));
    }
    setShapes(std::move(s));
  }

 private:
  void onFirstFrame() { frame::registerForStop(*this); }

  void onWarm() {
    auto* g = wintamGame(*this);
    if (!g) return;
    healingStep(*g);
  }
};

RegisterClip<WarmthBeam> reg("WINTAM_WARMTH_BEAM");

}  // namespace

}  // namespace yt::wintam
