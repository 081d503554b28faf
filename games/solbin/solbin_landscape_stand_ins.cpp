// Stand-ins for clips of the landscape that are not built yet, under the
// class names the built areas hold: each takes the labels that other areas
// send it, and where its real clip would end the step it hands the turn on.
// They build nothing and raise no flag or level.
//
//   SOLBIN_GLASS_COVER  the pond's glass cover: "on" hands the turn on
#include "games/solbin/solbin_landscape_calls.h"
#include "runtime/library.h"

namespace yt::solbin {

namespace {

class SolbinLandscapeStandIn : public Clip {
 public:
  explicit SolbinLandscapeStandIn(const Timeline& t) : Clip(t) { setMouseEnabled(false); }
};

struct GlassCoverStandIn : SolbinLandscapeStandIn {
  GlassCoverStandIn() : SolbinLandscapeStandIn(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(5).label("stay", 1).stop(1).label("on", 2).code(5, [](Clip& c) {
      c.stop();
      handOn(c);
    });
    return t;
  }
};
RegisterClip<GlassCoverStandIn> regGlassCover("SOLBIN_GLASS_COVER");

}  // namespace

}  // namespace yt::solbin
