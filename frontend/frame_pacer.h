// Paces the frame loop: one tick per 1/rate seconds against a deadline that
// accumulates, so the pace holds steady instead of drifting by the time each
// frame took.
#pragma once

namespace yt::frontend {

class FramePacer {
 public:
  // Late by more than this, the ticks missed are dropped rather than run in
  // a burst (after the machine slept, or a debugger stopped the app).
  static constexpr double kMaxLag = 0.25;

  explicit FramePacer(double now) : deadline_(now) {}

  bool due(double now) const { return now >= deadline_; }
  // Seconds until the next tick is due; 0 when it is due already.
  double wait(double now) const { return deadline_ > now ? deadline_ - now : 0; }
  // Called after each tick with the frame rate that now holds: the next
  // tick is due 1/rate after this one was.
  void ticked(double now, int frameRate);
  double deadline() const { return deadline_; }

 private:
  double deadline_;
};

}  // namespace yt::frontend
