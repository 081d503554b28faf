// MARVET_PIPE_RING (`t7.paip02`), pipe piece 2. Besides being laid it
// kicks the ball the neck has lifted into it down the trees, takes in the
// digger who walks into it, closes into a ring around him when the pipe
// item's next step finds him there, and after the last turn plays the ring
// ending: the ball circles three times, the digger spins until it rests,
// and again, for ever. The digger's first spin finishes the game.
#include "games/marvet/marvet_pipe_ring.h"

#include <cmath>

#include "frame/scene_item.h"
#include "frame/stop_registry.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

RegisterClip<MarvetPipeRing> reg("MARVET_PIPE_RING");

constexpr int kLaid = 11;
constexpr int kKickFrom = 12;
constexpr int kKick = 54;
constexpr int kKicked = 58;
constexpr int kWalkIn1 = 59;
constexpr int kWalkIn2 = 78;
constexpr int kRingFormed = 135;
constexpr int kRingMarker = 140;
constexpr int kKickWakka = 155;
constexpr int kBallSpins = 164;
constexpr int kDiggerSpins = 194;
constexpr int kSpinAgain = 227;
constexpr int kHobbit = 228;
constexpr int kHobbitEnd = 250;

}  // namespace

MarvetPipeRing::MarvetPipeRing() : MarvetPipePiece(timeline(), 2) {}

const Timeline& MarvetPipeRing::timeline() {
  static const Timeline t = [] {
    Timeline tl = pieceTimeline(2, kHobbitEnd, -20, -20);
    tl.label("kick", kKickFrom)
        .label("hobbit_paip_in1", kWalkIn1)
        .label("hobbit_paip_in2", kWalkIn2)
        .label("hobbit_paip_in_stay", kDiggerWaits)
        .label("toziru", kToziru)
        .label("kick_wakka", kKickWakka)
        .label("hobbit", kHobbit)
        .stops({kLaid, kKicked, kDiggerWaits, kClosed, kDiggerSpins, kHobbitEnd})
        .child("MARVET_PIPE_BALL", "ball", kOn, kHobbitEnd)
        .child("MARVET_PIPE_LID", "p2", kOn, kHobbitEnd, Transform::at(10, 0))
        .child("MARVET_PIPE_6", "p6", kOn, kHobbitEnd)
        .child("MARVET_BALL_SPIN", "ball_guruguru", kOn, kHobbitEnd)
        .child("MARVET_HOBBIT_SPIN", "hobbit_guruguru", kOn, kHobbitEnd)
        // A level-up nothing reads: the ring has formed.
        .child("LEVELUP", "m25", kRingMarker, kRingMarker, Transform::at(0, -30))
        .at(1, &MarvetPipeRing::onFirstFrame)
        .at(kLaid, &MarvetPipeRing::onLaidDone)
        .at(kKick, &MarvetPipeRing::onKick)
        .at(kDiggerIn, &MarvetPipeRing::onDiggerIn)
        .at(kDiggerWaits, &MarvetPipeRing::onDiggerWaits)
        .at(kRingFormed, &MarvetPipeRing::onClosing)
        .at(kClosed, &MarvetPipeRing::onClosed)
        .at(kBallSpins, &MarvetPipeRing::onBallSpins)
        .at(kDiggerSpins, &MarvetPipeRing::onDiggerSpins)
        .at(kSpinAgain, &MarvetPipeRing::onSpinAgain);
    return tl;
  }();
  return t;
}

void MarvetPipeRing::frameChanged() {
  std::vector<Shape> s = segment({-38, 0}, {10, 0}, kLaid);
  const int f = currentFrame();
  const MarvetContainer* g = marvetGame(*this);
  if ((g && g->paip_wakka == 1) || f >= kRingFormed) {
    const double k = f >= kRingFormed && f < kClosed ? yt::art::progress(f, kRingFormed, kClosed)
                                                     : 1;
    s.push_back(Shape::circle(0, 0, 16, 0, art::kInk, 2 + 4 * k));
    s.push_back(Shape::circle(0, 0, 16, 0, art::itemColour(7), 1 + 3 * k));
  }
  if (f >= kWalkIn1 && f < kToziru) {
    // He walks in from the pipe's open end and stops inside.
    const double k = f >= kDiggerIn ? 1 : yt::art::progress(f, kWalkIn1, kDiggerIn);
    for (Shape& d : art::digger(-60 + 60 * k, 8, 0)) s.push_back(d);
  }
  setShapes(std::move(s));
}

void MarvetPipeRing::onFirstFrame() { frame::registerForStop(*this); }

// The ball goes from the pipe down the trees; a second kick sends the neck
// back first.
void MarvetPipeRing::onKick() {
  MarvetContainer* g = marvetGame(*this);
  MarvetScene* s = g ? g->scene() : nullptr;
  if (!s) return stop();
  for (const char* tree : {"t7", "t4"}) {
    if (Clip* t = s->child(tree)) t->gotoAndPlay("ball_start");
  }
  if (Clip* ball = child("ball")) ball->gotoAndStop("non");
  if (g->kick_first != 0) {
    if (Clip* neck = s->find("t7.kubi")) neck->gotoAndPlay("kaeru");
  }
  g->kick_first += 1;
}

// He is inside: the figure at home and the walker give way to the one the
// pipe shows.
void MarvetPipeRing::onDiggerIn() {
  MarvetScene* s = marvetScene(*this);
  if (!s) return stop();
  for (const char* picture : {"h1", "h_catch"}) {
    if (Clip* c = s->child(picture)) c->setVisible(false);
  }
  gotoAndStop(kDiggerWaits);
}

// The walk into the pipe ends the digger's turn.
void MarvetPipeRing::onDiggerWaits() {
  MarvetScene* s = marvetScene(*this);
  if (!s) return;
  s->end();
  s->prevFrame();
}

void MarvetPipeRing::onClosing() {
  MarvetContainer* g = marvetGame(*this);
  MarvetScene* s = g ? g->scene() : nullptr;
  if (!s) return stop();
  g->paip_wakka = 1;
  if (Clip* first = s->find("t4.paip01")) first->setVisible(false);
  shoki = 1;
}

// The pipe item's step ends with the ring.
void MarvetPipeRing::onClosed() { frame::handOn(*this); }

void MarvetPipeRing::onBallSpins() {
  if (!marvetGame(*this)) return stop();
  if (Clip* spin = child("ball_guruguru")) spin->gotoAndPlay("go");
}

void MarvetPipeRing::onDiggerSpins() {
  if (!marvetGame(*this)) return;
  if (Clip* spin = child("hobbit_guruguru")) spin->gotoAndPlay("go");
}

void MarvetPipeRing::onSpinAgain() {
  if (!marvetGame(*this)) return stop();
  gotoAndPlay("kick_wakka");
}

}  // namespace yt::marvet
