// LISPET_GROUND: the container's `ground`, three rows of tiles at the foot of
// the scene: row 1 `g1_1` … `g1_9`, row 2 `g2_2` … `g2_15`, row 3 `g3_1` …
// `g3_19`. Each tile (LISPET_ONE_SHOT_CLIP) turns white when the snow
// reaches it.
#include <string>

#include "games/lispet/lispet_art.h"
#include "runtime/library.h"

namespace yt::lispet {

namespace {

class LispetGround : public Clip {
 public:
  LispetGround() : Clip(timeline()) {
    art::passTaps(*this);
    setShapes(
        {Shape::rect({0, art::kGroundY, 480, art::kGroundBottom - art::kGroundY}, art::kEarth),
         Shape::line({{0, art::kGroundY}, {480, art::kGroundY}},
                     art::mix(art::kEarth, art::kWhite, 0.3), 2)});
  }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(1);
      auto row = [&tl](int r, int first, int last) {
        for (int i = first; i <= last; ++i) {
          Rect box = art::tile(r, i);
          tl.child("LISPET_ONE_SHOT_CLIP", "g" + std::to_string(r) + "_" + std::to_string(i), 1, 1,
                   Transform::at(box.x, box.y));
        }
      };
      row(1, 1, 9);
      row(2, 2, 15);
      row(3, 1, 19);
      return tl;
    }();
    return t;
  }
};

RegisterClip<LispetGround> reg("LISPET_GROUND");

}  // namespace

}  // namespace yt::lispet
