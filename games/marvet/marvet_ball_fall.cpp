// MARVET_BALL_FALL (`ball_rakka`): the ball placed before there is a pipe
// to take it falls past tree t7 into the earth; its level drops to 0. The
// fall ends the ball item's turn.
#include <cmath>

#include "frame/scene_item.h"
#include "frame/stop_registry.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kStay = 2;
constexpr int kOn = 3;
constexpr int kLost = 11;
constexpr int kDone = 56;

class MarvetBallFall : public Clip {
 public:
  MarvetBallFall() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kDone)
                                  .label("stay", kStay)
                                  .label("on", kOn)
                                  .stops({kStay, kDone})
                                  .at(1, &MarvetBallFall::onFirstFrame)
                                  .at(kLost, &MarvetBallFall::onLost)
                                  .at(kDone, &MarvetBallFall::onDone);
    return t;
  }

 protected:
  // Down from the sky, a bounce on the ground, then sinking into a crack.
  void frameChanged() override {
    const int f = currentFrame();
    if (f < kOn || f >= kDone) return setShapes({});
    double y;
    double alpha = 1;
    if (f <= kLost) {
      const double k = yt::art::progress(f, kOn, kLost);
      y = -100 + 100 * k * k;
    } else if (f <= 24) {
      const double k = yt::art::progress(f, kLost, 24);
      y = -30 * std::sin(k * M_PI);
    } else {
      const double k = yt::art::progress(f, 24, kDone);
      y = 14 * k;
      alpha = 1 - k;
    }
    setShapes({Shape::circle(0, y - 4, 4, art::withAlpha(art::itemColour(3), alpha),
                             art::withAlpha(art::kInk, alpha), 1)});
  }

 private:
  void onFirstFrame() {
    frame::registerForStop(*this);
    gotoAndStop("stay");
  }
  void onLost() {
    if (MarvetContainer* g = marvetGame(*this)) g->setLevel(3, 0);
  }
  void onDone() { frame::handOn(*this); }
};

RegisterClip<MarvetBallFall> reg("MARVET_BALL_FALL");

}  // namespace

}  // namespace yt::marvet
