// MARVET_PIPE_3 (`t4.paip03`): the third piece, down tree t4 from the end
// of piece 1, which gets a second collar.
#include "frame/stop_registry.h"
#include "games/marvet/marvet_pipe_piece.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kDone = 8;

class MarvetPipe3 : public MarvetPipePiece {
 public:
  MarvetPipe3() : MarvetPipePiece(timeline(), 3) {}
  static const Timeline& timeline() {
    static const Timeline t = pieceTimeline(3, kDone, 14, 30)
                                  .stop(kDone)
                                  .at(1, &MarvetPipe3::onFirstFrame)
                                  .at(kDone, &MarvetPipe3::onLaidDone);
    return t;
  }

 protected:
  void frameChanged() override { setShapes(segment({0, 4}, {0, 66}, kDone)); }

 private:
  void onFirstFrame() { frame::registerForStop(*this); }
};

RegisterClip<MarvetPipe3> reg("MARVET_PIPE_3");

}  // namespace

}  // namespace yt::marvet
