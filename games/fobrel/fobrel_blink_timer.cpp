/*
 * Makes eyes blink at random moments. A timer rests on a waiting frame whose script starts a frame
 * listener; the listener draws a number on each call, and on a zero it removes itself and plays
 * the blink, whose last frame leads back to the waiting frame and so starts the listener again.
 * The timers share this draw and the drawn looks, and differ in their timelines, windows and the
 * frames on which the eyes are shut.
 */
#include "games/fobrel/fobrel_blink_timer.h"

#include <algorithm>
#include <cmath>

#include "frame/stop_registry.h"
#include "games/fobrel/fobrel_art.h"
#include "games/fobrel/fobrel_container.h"
#include "runtime/library.h"
#include "runtime/random.h"
#include "runtime/stage.h"

namespace yt::fobrel {

namespace {
const char* const kListener = "blink";
}  // namespace

BlinkTimer::BlinkTimer(const Timeline& t) : Clip(t) {
  setMouseEnabled(false);
  showLook(kOpen);
}

// Only prepares the draw; the waiting frame's script starts it. The first window may differ from
// windowOrg, which is used after each blink.
void BlinkTimer::setUp(int window, int windowOrg, const std::string& label) {
  frame::registerForStop(*this);
  kkk = window;
  kkk_org = windowOrg;
  gotoLabel = label;
}

bool BlinkTimer::listening() const { return stage().hasFrameListener(*this, kListener); }

void BlinkTimer::startListening() {
  stage().addFrameListener(*this, kListener, [this] { onFrameWindow(); });
}

void BlinkTimer::stopListening() { stage().removeFrameListener(*this, kListener); }

void BlinkTimer::onFrameWindow() {
  if (!fobrelGame(*this)) {
    stopListening();
    return;
  }
  // The chance of a blink is 1 in kkk and grows as the window shrinks, reaching certainty at 1, so
  // with random01() below 1 a window of 200 gives a blink within 199 calls, each equally likely.
  // The lower bound keeps the draw valid once the window has run out.
  kkk = std::max(kkk - 1, 1);
  kakuritsu = static_cast<int>(std::floor(random01() * kkk));
  if (kakuritsu != 0) return;
  // Listening ends before the jump, so no second draw can restart the blink while it plays.
  stopListening();
  kkk = kkk_org;
  gotoAndPlay(gotoLabel);
}

void BlinkTimer::showLook(Look look) {
  // The timers call this from frameChanged, so shapes are rebuilt only when the look differs.
  if (look == look_) return;
  look_ = look;
  switch (look) {
    case kOpen:
      setShapes(art::eyes(0, 0, 14, 5));
      break;
    case kClosed:
      setShapes(art::closedEyes(0, 0, 14, 5));
      break;
    case kHalf: {
      std::vector<Shape> s = art::eyes(0, 1, 14, 4);
      s.push_back(Shape::line({{-13, -2}, {-2, -2}}, art::kInk, 2));
      s.push_back(Shape::line({{2, -2}, {13, -2}}, art::kInk, 2));
      setShapes(std::move(s));
      break;
    }
    case kFierce:
      setShapes(art::angryEyes(0, 0, 15, 5.5));
      break;
    case kFierceClosed:
      setShapes({Shape::line({{-13, -3}, {-3, 1}}, art::kInk, 2.5),
                 Shape::line({{3, 1}, {13, -3}}, art::kInk, 2.5)});
      break;
  }
}

namespace {

// Timer 1 (item 5's eyes): a first window of 400 frames, then 200.
class BlinkTimer1 : public BlinkTimer {
 public:
  BlinkTimer1() : BlinkTimer(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(20)
                                  .label("stay", 2)
                                  .stop(2)
                                  .label("mabataki2", 3)
                                  .at(1, &BlinkTimer1::onFirstFrame)
                                  .at(2, &BlinkTimer1::onStay)
                                  .code(20, [](Clip& c) { c.gotoAndStop("stay"); });
    return t;
  }

 protected:
  void onFirstFrame() {
    if (!gameOrStop(*this)) return;
    setUp(400, 200, "mabataki2");
    // Frame 2's script, not this one, starts the listener, so the window must be set before the
    // jump.
    gotoAndStop("stay");
  }
  void onStay() {
    if (!gameOrStop(*this)) return;
    startListening();
    stop();
  }
  void frameChanged() override {
    // The lids are shut for three frames; the open frames 6 to 20 keep the next draw from starting
    // at once.
    showLook(currentFrame() >= 3 && currentFrame() <= 5 ? kClosed : kOpen);
  }
};

// Timer 3 (item 6's eyes): asleep until item 6's art plays it open (frames
// 2 to 9, then on to 23), then it blinks with "mabataki2".
class BlinkTimer3 : public BlinkTimer {
 public:
  // The base constructor has drawn open eyes, which must be replaced for the sleeping first frame.
  BlinkTimer3() : BlinkTimer(timeline()) { showLook(kClosed); }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline t;
      t.frames(26)
          .stop(1)
          .stop(9)
          .label("be", 23)
          .label("mabataki2", 24)
          .at(1, &BlinkTimer3::onFirstFrame)
          .at(23, &BlinkTimer3::onBe)
          .code(26, [](Clip& c) { c.gotoAndStop("be"); });
      // Entering any of these frames, even by a jump that stops there, runs on to the stop at 9.
      for (int f = 2; f <= 8; ++f) t.code(f, [](Clip& c) { c.play(); });
      return t;
    }();
    return t;
  }

 protected:
  void onFirstFrame() {
    if (!gameOrStop(*this)) return;
    setUp(100, 100, "mabataki2");
    stop();
  }
  void onBe() {
    if (!gameOrStop(*this)) return;
    startListening();
    stop();
  }
  void frameChanged() override {
    const int f = currentFrame();
    if (f == 1) {
      showLook(kClosed);
    } else if (f < 10) {
      showLook(kHalf);
    } else {
      showLook(f == 24 || f == 25 ? kClosed : kOpen);
    }
  }
};

RegisterClip<BlinkTimer1> reg1("FOBREL_BLINK_TIMER1");
RegisterClip<BlinkTimer2> reg2("FOBREL_BLINK_TIMER2");
RegisterClip<BlinkTimer3> reg3("FOBREL_BLINK_TIMER3");

}  // namespace

// Two looks share one timeline: frames 2 to 9 loop with open round eyes, 10 to 24 with fierce
// ones. Frame 9 jumps back, so the second part is reached only by a jump such as toSecondLook's.
BlinkTimer2::BlinkTimer2()
    : BlinkTimer([]() -> const Timeline& {
        static const Timeline t = Timeline()
                                      .frames(24)
                                      .label("stay", 2)
                                      .stop(2)
                                      .label("mabataki", 3)
                                      .label("be", 21)
                                      .stop(21)
                                      .label("mabataki2", 22)
                                      .at(1, &BlinkTimer2::onFirstFrame)
                                      .at(2, &BlinkTimer2::onStay)
                                      .code(9, [](Clip& c) { c.gotoAndStop("stay"); })
                                      .code(10, [](Clip& c) { c.play(); })
                                      .code(11, [](Clip& c) { c.play(); })
                                      .code(20,
                                            [](Clip& c) {
                                              // This must happen before frame 21 starts listening,
                                              // or the next blink would play the first look's
                                              // frames. The cast holds because only this
                                              // constructor uses the timeline.
                                              static_cast<BlinkTimer2&>(c).gotoLabel = "mabataki2";
                                            })
                                      .at(21, &BlinkTimer2::onBe)
                                      .code(24, [](Clip& c) { c.gotoAndStop("be"); });
        return t;
      }()) {}

void BlinkTimer2::onFirstFrame() {
  if (!gameOrStop(*this)) return;
  setUp(100, 100, "mabataki");
  gotoAndStop("stay");
}

void BlinkTimer2::onStay() {
  if (!gameOrStop(*this)) return;
  startListening();
  stop();
}

void BlinkTimer2::onBe() {
  if (!gameOrStop(*this)) return;
  startListening();
  stop();
}

void BlinkTimer2::toSecondLook() {
  // A blink drawn meanwhile would lead back to the first look.
  stopListening();
  // kkk is left as it is, so the draw resumes at frame 21 with the rest of the old window: with 40
  // left, the next draw uses 39.
  gotoAndPlay(10);
}

void BlinkTimer2::frameChanged() {
  const int f = currentFrame();
  // The fierce look begins at once on frame 10, well before blinking resumes at 21.
  if (f >= 10) {
    showLook(f == 22 || f == 23 ? kFierceClosed : kFierce);
  } else {
    showLook(f >= 3 && f <= 5 ? kClosed : kOpen);
  }
}

}  // namespace yt::fobrel
