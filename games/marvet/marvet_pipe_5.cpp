// MARVET_PIPE_5 (`paip4_5.paip5`) and its ball MARVET_PIPE5_BALL (`balll`):
// the fifth piece takes the ball after its bounces and lets it out onto the
// ground, where the scene's `vorn` shows it land.
#include "games/marvet/marvet_spring_pipes.h"

#include "frame/stop_registry.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

RegisterClip<MarvetPipe5> reg("MARVET_PIPE_5");

constexpr int kDone = 8;
constexpr int kLast = 20;

// The ball's frames: where the first ball starts, where later ones do, and
// where it leaves the pipe.
constexpr int kFirstBall = 6;
constexpr int kLaterBall = 7;
constexpr int kOut = 29;

class MarvetPipe5Ball : public Clip {
 public:
  MarvetPipe5Ball() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kOut)
                                  .stops({1, kOut})
                                  .at(1, &MarvetPipe5Ball::onFirstFrame)
                                  .at(kFirstBall, &MarvetPipe5Ball::onFirstBall)
                                  .at(kOut, &MarvetPipe5Ball::onOut);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f < kFirstBall || f >= kOut) return setShapes({});
    const double k = yt::art::progress(f, kFirstBall, kOut);
    setShapes({Shape::circle(kPipe5Mouth.x + (kPipe5End.x - kPipe5Mouth.x) * k,
                             kPipe5Mouth.y + (kPipe5End.y - kPipe5Mouth.y) * k, 3.5,
                             art::itemColour(3), art::kInk, 1)});
  }

 private:
  void onFirstFrame() { frame::registerForStop(*this); }
  // The first ball through changes the pipe's picture; later ones start a
  // frame on and leave it as it is.
  void onFirstBall() {
    auto* pipe = dynamic_cast<MarvetPipe5*>(parent());
    if (!marvetGame(*this) || !pipe) return stop();
    pipe->b_frame = kLaterBall;
    pipe->nextFrame();
  }
  void onOut() {
    MarvetScene* s = marvetScene(*this);
    if (!s) return;
    if (Clip* landing = s->child("vorn")) landing->gotoAndPlay("go");
  }
};

RegisterClip<MarvetPipe5Ball> regBall("MARVET_PIPE5_BALL");

}  // namespace

MarvetPipe5::MarvetPipe5() : MarvetPipePiece(timeline(), 5) {}

const Timeline& MarvetPipe5::timeline() {
  static const Timeline t = pieceTimeline(5, kLast, kPipe5Mouth.x, kPipe5Mouth.y - 14)
                                .label("ball", kBall)
                                .stops({kDone, kBall, kLast})
                                .child("MARVET_PIPE5_BALL", "balll", kBall, kLast)
                                .at(1, &MarvetPipe5::onFirstFrame)
                                .at(kDone, &MarvetPipe5::onLaidDone)
                                .at(kBall, &MarvetPipe5::onBall);
  return t;
}

void MarvetPipe5::frameChanged() {
  std::vector<Shape> s = segment(kPipe5Mouth, kPipe5End, kDone);
  // Once a ball has been through, the pipe's end is wet and shining.
  if (laid() && b_frame == kLaterBall)
    s.push_back(Shape::circle(kPipe5End.x, kPipe5End.y, 2.5, art::kWhite));
  setShapes(std::move(s));
}

void MarvetPipe5::onFirstFrame() {
  frame::registerForStop(*this);
  b_frame = kFirstBall;
}

void MarvetPipe5::onBall() {
  if (!marvetGame(*this)) return;
  if (Clip* ball = child("balll")) ball->gotoAndPlay(b_frame);
}

}  // namespace yt::marvet
