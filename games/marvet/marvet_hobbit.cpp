// MARVET_HOBBIT (`h1`) and its sleepiness clip MARVET_SLEEPINESS (`nemuke`).
#include "games/marvet/marvet_hobbit.h"

#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

RegisterClip<MarvetHobbit> regHobbit("MARVET_HOBBIT");
RegisterClip<MarvetSleepiness> regSleepiness("MARVET_SLEEPINESS");

// The figure's frames.
constexpr int kStay = 2;
constexpr int kNeru = 3;
constexpr int kAsleep = 25;
constexpr int kOkiru = 26;
constexpr int kAwake = 31;
constexpr int kDecide = 54;
constexpr int kKoudouOn = 55;
constexpr int kActionStart = 58;
constexpr int kActionGoing = 66;
constexpr int kOreNoTurn = 67;
constexpr int kFiguresTurnDone = 98;
constexpr int kCatchStay = 99;

// The sleepiness loop and its six wake checks. Frame 2, passed once per
// sleep before the loop, holds its level marker.
constexpr int kSleepMarker = 2;
constexpr int kLoopStart = 3;
constexpr int kWakeChecks[] = {44, 50, 56, 62, 67, 72};
constexpr int kLoopEnd = 73;

}  // namespace

MarvetHobbit::MarvetHobbit()
    : Clip([]() -> const Timeline& {
        static const Timeline t = Timeline()
                                      .frames(kCatchStay)
                                      .label("stay", kStay)
                                      .label("neru", kNeru)
                                      .label("okiru", kOkiru)
                                      .label("koudou_on", kKoudouOn)
                                      .label("ore_no_turn", kOreNoTurn)
                                      .label("catch_stay", kCatchStay)
                                      .stops({kStay, kAsleep, kDecide, kActionGoing,
                                              kFiguresTurnDone, kCatchStay})
                                      .child("MARVET_SLEEPINESS", "nemuke", kNeru, kAsleep)
                                      // He takes an action: the water source's level rises.
                                      .child("LEVELUP", "m2", 56, 56, Transform::at(0, -40))
                                      .at(1, &MarvetHobbit::onFirstFrame)
                                      .at(kAwake, &MarvetHobbit::onAwake)
                                      .at(kDecide, &MarvetHobbit::onDecide)
                                      .at(kActionStart, &MarvetHobbit::onActionStart)
                                      .at(kFiguresTurnDone, &MarvetHobbit::onFiguresTurnDone);
        return t;
      }()) {
  art::passTaps(*this);
}

void MarvetHobbit::frameChanged() {
  const int f = currentFrame();
  const bool asleep = f >= kNeru && f <= kAsleep;
  const bool busy = f >= kKoudouOn && f < kCatchStay;
  setShapes(art::digger(0, 0, asleep ? 1 : 0));
  if (busy && f >= kOreNoTurn) addShape(Shape::circle(-14, -30 + (f % 8), 4, art::itemColour(3)));
}

void MarvetHobbit::onFirstFrame() { gotoAndStop("stay"); }

void MarvetHobbit::onAwake() {
  if (MarvetScene* s = marvetScene(*this)) s->neteru = 0;
}

// Woken, he either gives the scene the job that waits, takes a job of his
// own (the pipe before the catch game), or ends the turn himself.
void MarvetHobbit::onDecide() {
  stop();
  MarvetContainer* g = marvetGame(*this);
  MarvetScene* s = marvetScene(*this);
  if (!g || !s) return;
  if (s->yakuwari == 1) {
    s->prevFrame();
  } else if (g->suigen == 0 && g->level(3) == Value(1) && g->level(7) == Value(2)) {
    gotoAndPlay("koudou_on");
    g->hobbit_paip_in = 1;
    koudou = "paip";
  } else if (g->suigen == 0 && g->level(5) == Value(1)) {
    gotoAndPlay("koudou_on");
    s->catch_chu = 1;
    koudou = "catch_ball";
  } else {
    s->end();
    s->prevFrame();
  }
}

void MarvetHobbit::onActionStart() {
  MarvetScene* s = marvetScene(*this);
  Clip* action = s ? s->child("h_catch") : nullptr;
  if (action) action->gotoAndPlay(koudou == "paip" ? "paip_go" : "on");
}

void MarvetHobbit::onFiguresTurnDone() {
  MarvetScene* s = marvetScene(*this);
  if (Clip* action = s ? s->child("h_catch") : nullptr) action->gotoAndPlay("ore_no_turn");
}

MarvetSleepiness::MarvetSleepiness()
    : Clip([]() -> const Timeline& {
        static const Timeline t = [] {
          Timeline tl;
          tl.frames(kLoopEnd)
              .label("on", kLoopStart)
              // A level-up nothing reads: it only shows the effect, once per sleep.
              .child("LEVELUP", "m23", kSleepMarker, kSleepMarker, Transform::at(10, -50))
              .at(1, &MarvetSleepiness::onFirstFrame)
              .at(kLoopEnd, &MarvetSleepiness::onLoopEnd);
          for (int f : kWakeChecks) tl.at(f, &MarvetSleepiness::onWakeCheck);
          return tl;
        }();
        return t;
      }()) {
  art::passTaps(*this);
}

void MarvetSleepiness::frameChanged() {
  // A "z" that rises and fades through the loop.
  double k = yt::art::progress(currentFrame(), kLoopStart, kLoopEnd);
  Color c = art::withAlpha(art::kInk, 1 - k);
  double y = -30 - 20 * k;
  setShapes({Shape::line({{20, y}, {28, y}, {20, y + 8}, {28, y + 8}}, c, 1.5)});
}

void MarvetSleepiness::onFirstFrame() {
  shoki = 1;
  okiro = 0;
  // On through the marker's frame into the loop.
  if (marvetGame(*this)) play();
}

void MarvetSleepiness::onWakeCheck() {
  if (!marvetGame(*this) || okiro != 1) return;
  stop();
  if (parent()) parent()->gotoAndPlay("okiru");
}

// The first loop ends the turn in which he fell asleep; later loops only
// keep him snoring.
void MarvetSleepiness::onLoopEnd() {
  MarvetScene* s = marvetScene(*this);
  if (!s) {
    stop();
    return;
  }
  if (shoki == 1) {
    shoki = 0;
    s->end();
    s->prevFrame();
  }
  gotoAndPlay("on");
}

}  // namespace yt::marvet
