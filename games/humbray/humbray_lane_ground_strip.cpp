// HUMBRAY_LANE_GROUND_STRIP: the scrolling ground of a lane (`m_iwa`,
// `m_mushi`, `m_ana`, `m_mogura`). Each frame while hearts are left it moves
// left by its lane's speed (the container member named after the strip from
// its third letter on, with "_speed"), and at -5 or less it jumps to 480.
// Its pattern repeats every 485 pixels, so the jump does not show.
#include "games/humbray/humbray_art.h"
#include "games/humbray/humbray_container.h"
#include "runtime/library.h"
#include "runtime/stage.h"

namespace yt::humbray {

namespace {

const char* const kScroll = "scroll";

class HumbrayLaneGroundStrip : public Clip {
 public:
  HumbrayLaneGroundStrip() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().stop(1).at(1, &HumbrayLaneGroundStrip::onFirstFrame);
    return t;
  }

 private:
  void onFirstFrame() {
    kind_ = name().size() > 2 ? name().substr(2) : "";
    // Tufts and stones at a tenth of the period, over one period on either
    // side of the origin, so the strip covers the field wherever it stands.
    std::vector<Shape> look;
    const double step = art::kStripPeriod / 10;
    for (int i = -10; i < 10; ++i) {
      const double x0 = i * step;
      look.push_back(Shape::polygon({{x0, 0}, {x0 + 6, -9}, {x0 + 12, 0}}, rgb(0x5f8f3e)));
      look.push_back(Shape::circle(x0 + step / 2, 9, 3, rgb(0x8a6a4a)));
    }
    setShapes(std::move(look));
    if (!humbrayGame(*this)) return;
    stage().addFrameListener(*this, kScroll, [this] { scrollFrame(); });
  }

  void scrollFrame() {
    HumbrayContainer* g = humbrayGame(*this);
    if (!g) {
      stage().removeFrameListener(*this, kScroll);
      return;
    }
    if (g->heart <= 0) return;
    setX(x() - static_cast<double>(g->laneSpeed(kind_)));
    if (x() <= -5) setX(art::kWidth);
  }

  std::string kind_;
};

RegisterClip<HumbrayLaneGroundStrip> reg("HUMBRAY_LANE_GROUND_STRIP");

}  // namespace

}  // namespace yt::humbray
