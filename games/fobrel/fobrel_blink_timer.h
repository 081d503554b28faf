// FOBREL_BLINK_TIMER1..3: eyes that blink at random. While a timer listens,
// every frame shrinks its window `kkk` by one (never below 1) and draws
// `kakuritsu` = floor(random x kkk); a draw of 0 ends the listening, resets
// the window to `kkk_org` and plays the blink from `gotoLabel`. So a window
// of w frames blinks at the latest on the (w - 1)th frame of listening.
#pragma once

#include <string>

#include "runtime/clip.h"

namespace yt::fobrel {

class BlinkTimer : public Clip {
 public:
  int kkk = 0;
  int kkk_org = 0;
  int kakuritsu = 0;
  std::string gotoLabel;

  bool listening() const;
  // One frame of listening (what the per-frame listener runs).
  void onFrameWindow();

 protected:
  explicit BlinkTimer(const Timeline& t);
  // First frame: register, set the window and the blink label.
  void setUp(int window, int windowOrg, const std::string& label);
  void startListening();
  void stopListening();
  // What the eyes show now: open, closed, half open, or fierce (open / shut).
  enum Look { kOpen, kClosed, kHalf, kFierce, kFierceClosed };
  void showLook(Look look);

 private:
  int look_ = -1;
};

// Timer 2, the eyes of the pair's creatures: its second look (frames 10 to
// 21) blinks with "mabataki2".
class BlinkTimer2 : public BlinkTimer {
 public:
  BlinkTimer2();
  // The creature's grown form sends its eyes to the second look.
  void toSecondLook();

 protected:
  void onFirstFrame();
  void onStay();
  void onBe();
  void frameChanged() override;
};

}  // namespace yt::fobrel
