// MARVET_BALL_LANDING (the scene's `vorn`): the ball that came through pipe
// 5 drops out of its end, bounces twice on the dug floor and rolls to rest.
#include <cmath>

#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_spring_pipes.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kGo = 2;
constexpr int kRests = 30;
constexpr double kFloor = 330;

class MarvetBallLanding : public Clip {
 public:
  MarvetBallLanding() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(kRests).label("go", kGo).stops({1, kRests});
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f < kGo) return setShapes({});
    const double k = yt::art::progress(f, kGo, kRests);
    const double drop = kFloor - kPipe5End.y;
    // Falling, then two ever smaller hops as it rolls away from the pipe.
    const double hop = std::abs(std::cos(k * 2.5 * M_PI)) * (1 - k);
    const double y = kFloor - drop * hop;
    setShapes({Shape::circle(kPipe5End.x - 40 * k, y - 4, 4, art::itemColour(3), art::kInk, 1)});
  }
};

RegisterClip<MarvetBallLanding> reg("MARVET_BALL_LANDING");

}  // namespace

}  // namespace yt::marvet
