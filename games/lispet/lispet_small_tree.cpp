// LISPET_SMALL_TREE: one of the seventeen small trees `o1` … `o17`, standing
// with its base at its origin. It carries four snow pieces, one per layer
// of branches: `t1` directly, and the piece `p` inside each of its layers
// `t2`, `t3`, `t4` (LISPET_SMALL_TREE_LAYER). Snow starts at `t1` and runs
// down to `t4`.
#include <string>

#include "games/lispet/lispet_art.h"
#include "runtime/library.h"

namespace yt::lispet {

namespace {

constexpr double kHeight = 50;

// The apex of layer k (1 at the top) of a small tree, and its size.
double layerTop(int k) { return -kHeight + (k - 1) * 9.0; }

class LispetSmallTree : public Clip {
 public:
  LispetSmallTree() : Clip(timeline()) {
    art::passTaps(*this);
    std::vector<Shape> s = {Shape::rect({-3, -8, 6, 8}, art::kTrunk)};
    for (int k = 4; k >= 1; --k) {
      double top = layerTop(k), w = 10 + 6 * k;
      s.push_back(Shape::polygon({{0, top}, {w / 2, top + 15}, {-w / 2, top + 15}}, art::kPineDark,
                                 art::kInk, 1));
    }
    setShapes(s);
  }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(1);
      for (int k = 4; k >= 2; --k) {
        tl.child("LISPET_SMALL_TREE_LAYER", "t" + std::to_string(k), 1, 1,
                 Transform::at(0, layerTop(k)));
      }
      tl.child("LISPET_TIER_CASCADE", "t1", 1, 1, Transform::at(0, layerTop(1)));
      return tl;
    }();
    return t;
  }
};

// A layer of a small tree: only the holder of its snow piece `p`.
class LispetSmallTreeLayer : public Clip {
 public:
  LispetSmallTreeLayer() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(1).child("LISPET_TIER_CASCADE", "p", 1, 1);
    return t;
  }
};

RegisterClip<LispetSmallTree> regTree("LISPET_SMALL_TREE");
RegisterClip<LispetSmallTreeLayer> regLayer("LISPET_SMALL_TREE_LAYER");

}  // namespace

}  // namespace yt::lispet
