// The flying saucer `all.ufo` (SOLBIN_UFO): art only, hovering over the
// landscape with a slow bob and a blinking light.
#include <cmath>

#include "games/solbin/solbin_landscape_art.h"
#include "runtime/library.h"

namespace yt::solbin {

namespace {

constexpr int kBobFrames = 34;  // two seconds at the game's rate

class SolbinUfo : public Clip {
 public:
  SolbinUfo() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(kBobFrames);
    return t;
  }

 protected:
  void frameChanged() override {
    const double turn = 2 * M_PI * (currentFrame() - 1) / kBobFrames;
    const double y = 3 * std::sin(turn);
    const bool lit = currentFrame() <= kBobFrames / 2;
    setShapes({Shape::ellipse({-12, y - 14, 24, 14}, look::withAlpha(look::kGlint, 0.85),
                              look::kInk, 1.5),
               Shape::ellipse({-26, y - 6, 52, 12}, look::kRock, look::kInk, 1.5),
               Shape::circle(0, y, 2.5, lit ? look::kBird : look::kStone)});
  }
};
RegisterClip<SolbinUfo> regUfo("SOLBIN_UFO");

}  // namespace

}  // namespace yt::solbin
