// FOBREL_M2_RESET_CLIP: a piece of item 2's art that rests on its first
// frame and sets `m2` to 0 on its second. Nothing in the game plays it.
#include "games/fobrel/fobrel_art.h"
#include "games/fobrel/fobrel_container.h"
#include "runtime/library.h"

namespace yt::fobrel {

namespace {

class M2ResetClip : public Clip {
 public:
  M2ResetClip() : Clip(timeline()) {
    setMouseEnabled(false);
    setShapes({Shape::ellipse({-9, -6, 18, 12}, art::kStone, art::kInk, 1.5)});
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(2).stops({1, 2}).at(2, &M2ResetClip::onSecondFrame);
    return t;
  }

 protected:
  void onSecondFrame() {
    FobrelContainer* g = gameOrStop(*this);
    if (g) g->setLevel(2, 0);
  }
};

RegisterClip<M2ResetClip> regM2("FOBREL_M2_RESET_CLIP");

}  // namespace

}  // namespace yt::fobrel
