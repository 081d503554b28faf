// HUMBRAY_COCO_BODY (`coco.p`): `coco` of lane 3 jumps holes. The jump runs
// from frame 2 to 9 ("jump_s" on frame 2) and lifts the figure at least 12
// pixels on each of them, clear of the hole at the ground.
#include <cmath>

#include "games/humbray/humbray_action_body.h"
#include "games/humbray/humbray_alive_loop.h"
#include "games/humbray/humbray_art.h"
#include "runtime/library.h"

namespace yt::humbray {

namespace {

constexpr ActionBodyRow kRow{"coco", 10, 2, "jump_s", 11, 11, 14, true, false};

class HumbrayCocoBody : public HumbrayActionBody {
 public:
  HumbrayCocoBody() : HumbrayActionBody(kRow, timeline()) {
    addChild(makeAliveLoop(5, 32, 12));
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = buildTimeline(kRow);
    return t;
  }

 protected:
  double lift(int f) const override {
    if (f < 2 || f >= kRow.actionEnd) return 0;
    return 12 + 40 * std::sin(M_PI * (f - 2) / 7.0);
  }
  std::vector<Shape> figure(int) const override {
    const Color c = art::laneTint(3);
    return {Shape::ellipse({-16, -48, 32, 48}, c, art::kInk, 2),
            Shape::ellipse({-9, -22, 18, 14}, art::mix(c, art::kWhite, 0.6)),
            Shape::polygon({{-14, -38}, {-20, -52}, {-6, -46}}, c, art::kInk, 1.5),
            Shape::polygon({{14, -38}, {20, -52}, {6, -46}}, c, art::kInk, 1.5)};
  }
};

RegisterClip<HumbrayCocoBody> reg("HUMBRAY_COCO_BODY");

}  // namespace

}  // namespace yt::humbray
