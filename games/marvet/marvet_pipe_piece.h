// The pieces of the MARVET pipe, laid one a turn by the pipe item: piece 1
// and piece 3 on tree t4, piece 2 (which can close into a ring) on tree t7
// with piece 6 on top of it, and pieces 4 and 5 beside the springs. Every
// piece rests unlaid at frame 1; its "on" stretch records it as the last
// piece laid at frame 2 and hands the turn on at the stretch's end.
#pragma once

#include <vector>

#include "runtime/clip.h"
#include "runtime/shape.h"

namespace yt::marvet {

class MarvetPipePiece : public Clip {
 public:
  MarvetPipePiece(const Timeline& timeline, int number);

  // The frames every piece shares.
  static constexpr int kRest = 1;
  static constexpr int kOn = 2;
  static constexpr int kMarker = 5;  // pieces 2 to 6 raise the pipe's level here

  // The common part of a piece's timeline: rest, "on", its level marker
  // (pieces 2 to 6) and its laid frame; the piece adds its end frame.
  static Timeline pieceTimeline(int number, int frames, double markerX, double markerY);

  // Whether the piece has been laid (its "on" stretch has begun). A piece
  // sent elsewhere without being laid shows nothing.
  bool laid() const { return laid_; }

 protected:
  // Frame 2: `paip` becomes this piece; pieces 2 and 3 join pipe 1, whose
  // picture moves one frame on.
  void onLaid();
  // The end of "on": the turn goes on; the piece rests laid.
  void onLaidDone();

  // The piece's picture once laid: a pipe segment from a to b in its own
  // space, grown in over the "on" stretch.
  std::vector<Shape> segment(Point a, Point b, int lastOnFrame) const;

 private:
  int number_;
  bool laid_ = false;
};

}  // namespace yt::marvet
