/*
 * Gives a resting face its small movements by letting short looping timelines wait or roll dice
 * and then act. The pose toggler and the mouth randomiser share one pattern: frame 1 draws a
 * countdown `k`, the loop lowers it at its check frame, and at zero the clip acts on its parent.
 * The blink keeps no countdown but rolls afresh at each check and draws the eyes itself. The
 * checks first look for the game, and without it they change nothing.
 */
#include "games/tarquel/tarquel_idle.h"

#include <algorithm>
#include <cmath>

#include "games/tarquel/tarquel_art.h"
#include "games/tarquel/tarquel_container.h"
#include "runtime/library.h"
#include "runtime/random.h"

namespace yt::tarquel {

namespace {

// The checking loop of the toggler and the mouth: "on" at frame 2, the
// check on frame 5, frame 6 back to "on": a check every four frames.
constexpr int kOn = 2;
constexpr int kCheck = 5;
constexpr int kBack = 6;

// Whole numbers from `from` up to from + span - 1, as random01() stays below 1: randomBelow(200,
// 1) gives 1 to 200, randomBelow(5, 5) gives 5 to 9.
int randomBelow(double span, double from) {
  return static_cast<int>(std::floor(random01() * span + from));
}

RegisterClip<TarquelFrameToggler> regToggler("TARQUEL_FRAME_TOGGLER");

class TarquelMouthRandomizer : public Clip {
 public:
  TarquelMouthRandomizer() : Clip(timeline()) { setMouseEnabled(false); }
  int k = 0;

 private:
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kBack)
                                  .label("on", kOn)
                                  .at(1, &TarquelMouthRandomizer::onFirstFrame)
                                  .at(kCheck, &TarquelMouthRandomizer::onCheck)
                                  .code(kBack, [](Clip& c) { c.gotoAndPlay("on"); });
    return t;
  }
  void onFirstFrame() {
    if (!gameOrStop(*this)) return;
    // Drawn once per showing, because the loop returns to "on" and not to frame 1.
    k = randomBelow(200, 1);
    gotoAndPlay("on");
  }
  void onCheck() {
    if (!gameOrStop(*this)) return;
    // A wait of 1 runs out at the very first check.
    k = std::max(k - 1, 0);
    if (k != 0) return;
    // Once: only a new showing of the mouth draws a new wait.
    stop();
    if (Clip* mouth = parent()) mouth->gotoAndPlay("pakupaku");
  }
};

constexpr int kBe = 2;
constexpr int kBlink = 4;
constexpr int kBlinkEnd = 9;

class TarquelBlinkRandomizer : public Clip {
 public:
  TarquelBlinkRandomizer() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }
  int k = 0;

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    // The eyes are shut on frames 5 to 8; frame 4, where the blink starts, and frame 9, which
    // leads back to "be", show them open.
    bool shut = f > kBlink && f < kBlinkEnd;
    if (shut == shut_) return;
    shut_ = shut;
    setShapes(art::eyes(-4, shut));
  }

 private:
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kBlinkEnd)
                                  .label("be", kBe)
                                  .label("mabataki", kBlink)
                                  .code(1, [](Clip& c) { c.gotoAndPlay("be"); })
                                  .at(kBe, &TarquelBlinkRandomizer::onCheck)
                                  .code(kBe + 1, [](Clip& c) { c.gotoAndPlay("be"); })
                                  .code(kBlinkEnd, [](Clip& c) { c.gotoAndPlay("be"); });
    return t;
  }
  void onCheck() {
    // Without a game the roll is skipped but the loop is not stopped, so rolling begins once a
    // game is found.
    if (!tarquelGame(*this)) return;
    k = randomBelow(50, 0);
    if (k == 0) gotoAndPlay("mabataki");
  }
  // Neither 0 nor 1 at first, so the constructor's frameChanged() draws the eyes; later calls
  // redraw on a change alone.
  int shut_ = -1;
};

// TARQUEL_PIECE_MOUTH: the mouth of a face at rest; "pakupaku" opens and
// shuts it three times and comes back to rest. Its randomiser sits inside.
constexpr int kMunchEnd = 13;

class TarquelPieceMouth : public Clip {
 public:
  TarquelPieceMouth() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f == 1) {
      setShapes({art::smile(9, 16)});
    } else {
      // Fully open on frames 3, 7 and 11 and shut on 5, 9 and 13, which makes three bites that end
      // closed before the return to rest.
      double open = std::abs(std::sin((f - 1) * M_PI / 4));
      setShapes({art::openMouth(10, open)});
    }
  }

 private:
  // The randomiser spans the munching frames too, so it stays the same stopped clip and does not
  // draw a new wait after each munch.
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kMunchEnd)
                                  .stop(1)
                                  .label("pakupaku", 2)
                                  .child("TARQUEL_MOUTH_RANDOMIZER", "randomizer", 1, kMunchEnd)
                                  .code(kMunchEnd, [](Clip& c) { c.gotoAndStop(1); });
    return t;
  }
};

RegisterClip<TarquelMouthRandomizer> regMouthRandomizer("TARQUEL_MOUTH_RANDOMIZER");
RegisterClip<TarquelBlinkRandomizer> regBlink("TARQUEL_BLINK_RANDOMIZER");
RegisterClip<TarquelPieceMouth> regMouth("TARQUEL_PIECE_MOUTH");

}  // namespace

TarquelFrameToggler::TarquelFrameToggler() : Clip(timeline()) { setMouseEnabled(false); }

const Timeline& TarquelFrameToggler::timeline() {
  static const Timeline t = Timeline()
                                .frames(kBack)
                                .label("on", kOn)
                                .at(1, &TarquelFrameToggler::onFirstFrame)
                                .at(kCheck, &TarquelFrameToggler::onCheck)
                                .code(kBack, [](Clip& c) { c.gotoAndPlay("on"); });
  return t;
}

void TarquelFrameToggler::onFirstFrame() {
  if (!gameOrStop(*this)) return;
  // Done on frame 1 and not in the constructor, since drawWait() climbs to the piece through the
  // parents.
  drawWait();
  gotoAndPlay("on");
}

void TarquelFrameToggler::onCheck() {
  if (!gameOrStop(*this)) return;
  // The floor at 0 matters for the pick-up, which sets `k` to 0 from outside: 0 stays 0 and the
  // pose changes now, whereas -1 would count on downwards and never fire.
  k = std::max(k - 1, 0);
  if (k != 0) return;
  if (Clip* body = parent()) {
    // The body rests on frame 2 or 3, so one step forward or back swaps the two poses.
    if (body->currentFrame() == 2) {
      body->nextFrame();
    } else {
      body->prevFrame();
    }
  }
  drawWait();
}

// A long wait while the piece rests at home (its frame 2), a short one
// while it is carried or placed.
void TarquelFrameToggler::drawWait() {
  Clip* body = parent();
  Clip* piece = body ? body->parent() : nullptr;
  // A missing body or piece counts as not at rest and gets the short wait. The frame is read at
  // the draw alone, so a piece that comes home first finishes the wait it already has.
  bool atRest = piece && piece->currentFrame() == 2;
  k = atRest ? randomBelow(100, 10) : randomBelow(5, 5);
}

}  // namespace yt::tarquel
