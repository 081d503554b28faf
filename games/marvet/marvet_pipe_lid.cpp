// MARVET_PIPE_LID (`t7.paip02.p2`): the lid at the top of pipe piece 2. The
// neck opens it to drop the ball it lifted into the pipe and closes it
// again; the ball then rests in the pipe. Piece 6, laid on top, moves it to
// its second resting picture.
#include <cmath>

#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kClosed = 1;
constexpr int kClosedUnderSix = 2;
constexpr int kHiraku = 3;
constexpr int kOpen = 14;
constexpr int kToziru = 15;
constexpr int kBallLeavesNeck = 23;
constexpr int kShut = 26;

class MarvetPipeLid : public Clip {
 public:
  MarvetPipeLid() : Clip(timeline()) {
    art::passTaps(*this);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kShut)
                                  .label("hiraku", kHiraku)
                                  .label("toziru", kToziru)
                                  .stops({kClosed, kClosedUnderSix, kOpen, kShut})
                                  .at(kBallLeavesNeck, &MarvetPipeLid::onBallLeavesNeck)
                                  .at(kShut, &MarvetPipeLid::onShut);
    return t;
  }

 protected:
  // A flap hinged at its left end: flat when closed, raised when open.
  void frameChanged() override {
    const int f = currentFrame();
    double open = 0;
    if (f >= kHiraku && f <= kOpen) open = yt::art::progress(f, kHiraku, kOpen);
    if (f >= kToziru) open = 1 - yt::art::progress(f, kToziru, kShut);
    const double a = open * 1.2;
    const Color steel = art::mix(art::itemColour(7), art::kInk, 0.25);
    setShapes({Shape::line({{-6, -5}, {-6 + 12 * std::cos(a), -5 - 12 * std::sin(a)}}, steel, 3)});
  }

 private:
  // The neck's ball (on the tree that holds the pipe) has gone in.
  void onBallLeavesNeck() {
    Clip* pipe = parent();
    Clip* tree = pipe ? pipe->parent() : nullptr;
    if (!marvetGame(*this) || !tree) return;
    if (Clip* neckBall = tree->child("kubi_ball")) neckBall->gotoAndStop("non");
  }
  void onShut() {
    Clip* pipe = parent();
    if (!marvetGame(*this) || !pipe) return;
    if (Clip* ball = pipe->child("ball")) ball->gotoAndStop("on_stay");
  }
};

RegisterClip<MarvetPipeLid> reg("MARVET_PIPE_LID");

}  // namespace

}  // namespace yt::marvet
