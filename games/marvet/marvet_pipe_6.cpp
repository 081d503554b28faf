// MARVET_PIPE_6 (`t7.paip02.p6`): the last piece, upright on pipe piece 2
// over its lid. Laying it counts as a scene event.
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_pipe_piece.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kDone = 8;

class MarvetPipe6 : public MarvetPipePiece {
 public:
  MarvetPipe6() : MarvetPipePiece(timeline(), 6) {}
  static const Timeline& timeline() {
    static const Timeline
        t = pieceTimeline(6, kDone, 10, -40).stop(kDone).at(kDone, &MarvetPipe6::onDone);
    return t;
  }

 protected:
  void frameChanged() override { setShapes(segment({10, -6}, {10, -36}, kDone)); }

 private:
  void onDone() {
    MarvetContainer* g = marvetGame(*this);
    if (!g) return stop();
    g->max_i += 1;
    if (Clip* lid = parent() ? parent()->child("p2") : nullptr) lid->nextFrame();
    onLaidDone();
  }
};

RegisterClip<MarvetPipe6> reg("MARVET_PIPE_6");

}  // namespace

}  // namespace yt::marvet
