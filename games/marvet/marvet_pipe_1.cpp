// MARVET_PIPE_1 (`t4.paip01`): the first piece, along the top of tree t4
// towards t7. Its picture `p` (MARVET_PIPE_1_JOINTS) moves one frame on
// with each piece that joins it: piece 2 at its far end, piece 3 below.
#include "frame/stop_registry.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_pipe_piece.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kDone = 11;

class MarvetPipe1 : public MarvetPipePiece {
 public:
  MarvetPipe1() : MarvetPipePiece(timeline(), 1) {}
  static const Timeline& timeline() {
    static const Timeline t = pieceTimeline(1, kDone, 0, 0)
                                  .stop(kDone)
                                  .child("MARVET_PIPE_1_JOINTS", "p", kOn, kDone)
                                  .at(1, &MarvetPipe1::onFirstFrame)
                                  .at(kDone, &MarvetPipe1::onLaidDone);
    return t;
  }

 protected:
  void frameChanged() override { setShapes(segment({-20, 0}, {38, 0}, kDone)); }

 private:
  void onFirstFrame() { frame::registerForStop(*this); }
};

// The collars where the later pieces join: none, piece 2's, and piece 3's.
class MarvetPipe1Joints : public Clip {
 public:
  MarvetPipe1Joints() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(3).stops({1, 2, 3});
    return t;
  }

 protected:
  void frameChanged() override {
    const Color collar = art::mix(art::itemColour(7), art::kInk, 0.3);
    std::vector<Shape> s;
    if (currentFrame() >= 2) s.push_back(Shape::rect({34, -6, 6, 12}, collar, art::kInk, 1));
    if (currentFrame() >= 3) s.push_back(Shape::rect({-6, 2, 12, 6}, collar, art::kInk, 1));
    setShapes(std::move(s));
  }
};

RegisterClip<MarvetPipe1> reg("MARVET_PIPE_1");
RegisterClip<MarvetPipe1Joints> regJoints("MARVET_PIPE_1_JOINTS");

}  // namespace

}  // namespace yt::marvet
