// `douki_F` of the herd and the bird tree: a piece they hold starts in step
// with their frame clock, the child `dummy`.
#pragma once

#include "runtime/clip.h"

namespace yt::solbin {

class OffersFrameClock {
 public:
  virtual ~OffersFrameClock() = default;
  virtual Clip& clockHolder() = 0;
  // `clip` plays from the frame that `dummy` shows; nothing without one.
  void douki_F(Clip& clip) {
    if (Clip* dummy = clockHolder().child("dummy")) clip.gotoAndPlay(dummy->currentFrame());
  }
};

}  // namespace yt::solbin
