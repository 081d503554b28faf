// HUMBRAY_WOM_BODY (`wom.p`): `wom` of lane 1 jumps rocks. The jump runs
// from frame 2 to 17 ("jump" sounds on frame 6) and lifts the figure at
// least 20 pixels on every one of those frames, clear of a rock's middle,
// which stands 12 above the ground.
#include <cmath>

#include "games/humbray/humbray_action_body.h"
#include "games/humbray/humbray_alive_loop.h"
#include "games/humbray/humbray_art.h"
#include "runtime/library.h"

namespace yt::humbray {

namespace {

constexpr ActionBodyRow kRow{"wom", 18, 6, "jump", 19, 20, 22, true, false};

class HumbrayWomBody : public HumbrayActionBody {
 public:
  HumbrayWomBody() : HumbrayActionBody(kRow, timeline()) {
    addChild(makeAliveLoop(11, 40, 14));
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = buildTimeline(kRow);
    return t;
  }

 protected:
  double lift(int f) const override {
    if (f < 2 || f >= kRow.actionEnd) return 0;
    return 20 + 60 * std::sin(M_PI * (f - 2) / 15.0);
  }
  std::vector<Shape> figure(int) const override {
    const Color c = art::laneTint(1);
    return {Shape::roundRect({-18, -56, 36, 56}, 14, c, art::kInk, 2),
            Shape::ellipse({-11, -30, 22, 18}, art::mix(c, art::kWhite, 0.6)),
            Shape::polygon({{-14, -54}, {-8, -66}, {-2, -55}}, c, art::kInk, 1.5),
            Shape::polygon({{2, -55}, {8, -66}, {14, -54}}, c, art::kInk, 1.5)};
  }
};

RegisterClip<HumbrayWomBody> reg("HUMBRAY_WOM_BODY");

}  // namespace

}  // namespace yt::humbray
