// MARVET_BALL_SPIN (`ball_guruguru`) and MARVET_HOBBIT_SPIN
// (`hobbit_guruguru`): the ring ending inside pipe piece 2. The ball
// circles three times and rests; the digger spins until it has rested; the
// ring then plays its ending again.
#include <cmath>

#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_pipe_ring.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

RegisterClip<MarvetBallSpin> regBall("MARVET_BALL_SPIN");
RegisterClip<MarvetHobbitSpin> regHobbit("MARVET_HOBBIT_SPIN");

constexpr int kStay = 2;
constexpr int kGo = 3;
constexpr int kRound = 49;
constexpr int kTomaru = 50;
constexpr int kRests = 111;
constexpr int kSpinEnd = 55;
constexpr double kRadius = 11;

}  // namespace

MarvetBallSpin::MarvetBallSpin()
    : Clip([]() -> const Timeline& {
        static const Timeline t = Timeline()
                                      .frames(kRests)
                                      .label("stay", kStay)
                                      .label("go", kGo)
                                      .label("tomaru", kTomaru)
                                      .stops({kStay, kRests})
                                      .at(1, &MarvetBallSpin::onFirstFrame)
                                      .at(kRound, &MarvetBallSpin::onRound)
                                      .at(kRests, &MarvetBallSpin::onRests);
        return t;
      }()) {
  art::passTaps(*this);
}

void MarvetBallSpin::frameChanged() {
  const int f = currentFrame();
  const Shape ball = Shape::circle(0, kRadius, 4, art::itemColour(3), art::kInk, 1);
  if (f < kGo) {
    // At rest in the bottom of the ring once it has spun.
    setShapes(spun_ ? std::vector<Shape>{ball} : std::vector<Shape>{});
    return;
  }
  // Round and round; slowing down towards the bottom while it comes to rest.
  double turn = f < kTomaru ? yt::art::progress(f, kGo, kRound)
                            : 1 - std::pow(1 - yt::art::progress(f, kTomaru, kRests), 2);
  const double a = M_PI / 2 + 2 * M_PI * turn;
  setShapes({Shape::circle(kRadius * std::cos(a), kRadius * std::sin(a), 4, art::itemColour(3),
                           art::kInk, 1)});
}

void MarvetBallSpin::onFirstFrame() {
  k = 0;
  k_max = 2;
}

void MarvetBallSpin::onRound() {
  if (!marvetGame(*this)) return stop();
  k += 1;
  if (k > k_max) {
    k = 0;
    gotoAndPlay("tomaru");
  } else {
    gotoAndPlay("go");
  }
}

void MarvetBallSpin::onRests() {
  if (!marvetGame(*this)) return;
  spun_ = true;
  if (auto* digger = parent() ? parent()->childAs<MarvetHobbitSpin>("hobbit_guruguru") : nullptr) {
    digger->tomare = 1;
  }
  gotoAndStop("stay");
}

MarvetHobbitSpin::MarvetHobbitSpin()
    : Clip([]() -> const Timeline& {
        static const Timeline t = Timeline()
                                      .frames(kSpinEnd)
                                      .label("stay", kStay)
                                      .label("go", kGo)
                                      .stops({1, kStay})
                                      .at(1, &MarvetHobbitSpin::onFirstFrame)
                                      .at(kSpinEnd, &MarvetHobbitSpin::onSpinEnd);
        return t;
      }()) {
  art::passTaps(*this);
}

void MarvetHobbitSpin::frameChanged() {
  const int f = currentFrame();
  if (f < kGo) {
    setRotation(0);
    setShapes({});
    return;
  }
  // Curled up, he turns once per spin.
  setRotation(360 * yt::art::progress(f, kGo, kSpinEnd));
  setShapes({Shape::circle(0, 0, 7, art::kCoat, art::kInk, 1.2),
             Shape::circle(0, -6, 4, art::kSkin, art::kInk, 1),
             Shape::rect({-4, -11, 8, 3}, rgb(0xf0c020), art::kInk, 0.8)});
}

void MarvetHobbitSpin::onFirstFrame() { tomare = 0; }

// The end of one spin: the first finishes the game; he spins on until the
// ball has rested, then the ring plays its ending again.
void MarvetHobbitSpin::onSpinEnd() {
  MarvetContainer* g = marvetGame(*this);
  auto* ring = dynamic_cast<MarvetPipeRing*>(parent());
  if (!g || !ring) return stop();
  if (ring->shoki == 1) {
    ring->shoki = 0;
    g->finishGame();
  }
  if (tomare == 0) {
    gotoAndPlay("go");
    return;
  }
  tomare = 0;
  ring->play();
  gotoAndStop("stay");
}

}  // namespace yt::marvet
