// The pipe pair beside the springs (`paip4_5`): pipe 4 drops the kicked ball
// onto the springs, pipe 5 takes it in after the bounces. Scene
// coordinates: the pair sits at the scene's origin.
#pragma once

#include "games/marvet/marvet_pipe_piece.h"
#include "runtime/geometry.h"

namespace yt::marvet {

// Where the ball meets the three springs b3, b2, b1 (on their pedestals)
// and the mouths of the two pipes.
inline constexpr Point kPipe4Mouth{240, 292};
inline constexpr Point kSpringTops[] = {{150, 284}, {190, 302}, {230, 320}};  // b1, b2, b3
inline constexpr Point kPipe5Mouth{116, 272};
inline constexpr Point kPipe5End{84, 300};

// MARVET_PIPE_5 (`paip4_5.paip5`): its ball starts at frame `b_frame`, one
// frame later once the first ball has passed.
class MarvetPipe5 : public MarvetPipePiece {
 public:
  MarvetPipe5();
  static const Timeline& timeline();
  int b_frame = 6;
  static constexpr int kBall = 10;

 protected:
  void frameChanged() override;

 private:
  void onFirstFrame();
  void onBall();
};

}  // namespace yt::marvet
