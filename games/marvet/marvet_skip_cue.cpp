// MARVET_SKIP_CUE: a clip in the fast-forward button's animation while
// fast-forward runs; every pass of its frame 11 sounds "skip".
#include "games/marvet/marvet_container.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

class MarvetSkipCue : public Clip {
 public:
  MarvetSkipCue() : Clip(timeline()) {
    setMouseEnabled(false);
    setMouseChildren(false);
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(12).code(11, [](Clip& c) {
      if (MarvetContainer* g = marvetGame(c)) {
        g->se_F("skip");
      } else {
        c.stop();
      }
    });
    return t;
  }
};

RegisterClip<MarvetSkipCue> reg("MARVET_SKIP_CUE");

}  // namespace

}  // namespace yt::marvet
