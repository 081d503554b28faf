/*
 * Moves the deadline on by one period per tick, restarting from `now` when it lags beyond kMaxLag.
 */
#include "frontend/frame_pacer.h"

#include <algorithm>

namespace yt::frontend {

void FramePacer::ticked(double now, int frameRate) {
  // A rate of 0 or less counts as 1, so the division stays finite.
  double period = 1.0 / std::clamp(frameRate, 1, 1000);
  deadline_ += period;
  if (deadline_ < now - kMaxLag) deadline_ = now + period;
}

}  // namespace yt::frontend
