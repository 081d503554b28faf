// Stand-ins for clips of the landscape that are not built yet, under the
// class names the built areas hold: each takes the labels that other areas
// send it, and where its real clip would end the step it hands the turn on.
// They build nothing and raise no flag or level.
//
//   SOLBIN_GLASS_COVER  the pond's glass cover: "on" hands the turn on
//   SOLBIN_LEFT_TREE    the tree house's left tree: "on" returns running
//                       water to the pond, else plays the area's last group
//   SOLBIN_HOUSE_TREE   the tree house's right tree: "on" passes running
//                       water to a dug channel, else ends the step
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

struct LeftTreeStandIn : SolbinLandscapeStandIn {
  LeftTreeStandIn() : SolbinLandscapeStandIn(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(5).label("stay", 1).stop(1).label("on", 2).code(5, [](Clip& c) {
      c.stop();
      if (!solbinGame(c)) return;
      if (flag(c, "mizu_keizoku")) {
        playScene(c, "ike", "mizu_ike_on");
      } else {
        playScene(c, "doubutsu", "tree4_on");
      }
    });
    return t;
  }
};
RegisterClip<LeftTreeStandIn> regLeftTree("SOLBIN_LEFT_TREE");

struct HouseTreeStandIn : SolbinLandscapeStandIn {
  HouseTreeStandIn() : SolbinLandscapeStandIn(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(5).label("stay", 1).stop(1).label("on", 2).code(5, [](Clip& c) {
      c.stop();
      if (!solbinGame(c)) return;
      if (flag(c, "mizu_keizoku") && flag(c, "suiro_mizo")) {
        playScene(c, "maze.suiro", "mizu_on");
      } else {
        setFlag(c, "mizu_keizoku", false);
        handOn(c);
      }
    });
    return t;
  }
};
RegisterClip<HouseTreeStandIn> regHouseTree("SOLBIN_HOUSE_TREE");

}  // namespace

}  // namespace yt::solbin
