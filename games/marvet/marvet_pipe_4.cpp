// MARVET_PIPE_4 (`paip4_5.paip4`): the fourth piece, down to the springs.
// Its two balls carry the kicked ball through it.
#include "frame/stop_registry.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_scene.h"
#include "games/marvet/marvet_spring_pipes.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kDone = 8;
constexpr Point kTop{268, 258};

class MarvetPipe4 : public MarvetPipePiece {
 public:
  MarvetPipe4() : MarvetPipePiece(timeline(), 4) {}
  static const Timeline& timeline() {
    static const Timeline t = pieceTimeline(4, kDone, kTop.x, kTop.y - 10)
                                  .stop(kDone)
                                  .child("MARVET_BOUNCING_BALL", "ball1", 1, kDone)
                                  .child("MARVET_BOUNCING_BALL", "ball2", 1, kDone)
                                  .at(1, &MarvetPipe4::onFirstFrame)
                                  .at(kDone, &MarvetPipe4::onLaidDone);
    return t;
  }

 protected:
  void frameChanged() override { setShapes(segment(kTop, kPipe4Mouth, kDone)); }

 private:
  void onFirstFrame() { frame::registerForStop(*this); }
};

// MARVET_BOUNCING_BALL (`ball1`, `ball2` of pipe 4): the kicked ball coming
// down pipe 4, its upper and lower half. The first starts the bounces over
// the springs as it leaves the pipe.
class MarvetBouncingBall : public Clip {
 public:
  MarvetBouncingBall() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(18)
                                  .label("on", 2)
                                  .stops({1, 18})
                                  .at(1, &MarvetBouncingBall::onFirstFrame)
                                  .at(17, &MarvetBouncingBall::onLeavesPipe);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    const bool upper = name() == "ball1";
    const int from = upper ? 2 : 10, to = upper ? 9 : 17;
    if (f < from || f > to) return setShapes({});
    const double k = (upper ? 0 : 0.5) + 0.5 * yt::art::progress(f, from, to);
    setShapes(
        {Shape::circle(kTop.x + (kPipe4Mouth.x - kTop.x) * k, kTop.y + (kPipe4Mouth.y - kTop.y) * k,
                       3.5, art::itemColour(3), art::kInk, 1)});
  }

 private:
  void onFirstFrame() { frame::registerForStop(*this); }
  void onLeavesPipe() {
    MarvetScene* s = marvetScene(*this);
    if (!s || name() != "ball1") return;
    if (Clip* pair = s->child("paip4_5")) pair->gotoAndPlay("bane");
  }
};

RegisterClip<MarvetPipe4> reg("MARVET_PIPE_4");
RegisterClip<MarvetBouncingBall> regBall("MARVET_BOUNCING_BALL");

}  // namespace

}  // namespace yt::marvet
