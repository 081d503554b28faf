// MARVET_STEP_CUE: rests on its first frame; played, it stops at frame 7
// and steps its parent one frame on.
#include "games/marvet/marvet_container.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

class MarvetStepCue : public Clip {
 public:
  MarvetStepCue() : Clip(timeline()) {
    setMouseEnabled(false);
    setMouseChildren(false);
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(7).stops({1, 7}).code(7, [](Clip& c) {
      if (marvetGame(c) && c.parent()) c.parent()->nextFrame();
    });
    return t;
  }
};

RegisterClip<MarvetStepCue> reg("MARVET_STEP_CUE");

}  // namespace

}  // namespace yt::marvet
