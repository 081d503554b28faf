// The big tree's four tiers. Tier 1 (`t1`, LISPET_TREE_TOP) holds its lights
// `h1` … `h5`, decorations `d1` … `d7` and its mole directly. Tiers 2 to 4
// (`t2` … `t4`, LISPET_TREE_TIER_<k>) hold a tier body `p`
// (LISPET_TIER_BODY_<k>) with the same children (tier 4's body also `d8`)
// and, beside it, the hidden strands `s2`, `s3`, `s4` that lights 2 to 4 of
// the tier above show when they come on.
#include <string>

#include "games/lispet/lispet_art.h"
#include "runtime/library.h"

namespace yt::lispet {

namespace {

std::vector<Shape> tierShapes(int k) {
  art::TierGeom g = art::tier(k);
  const double h = g.height(), w = g.width;
  std::vector<Shape> s;
  s.push_back(Shape::polygon({{0, 0}, {w / 2, h}, {-w / 2, h}}, art::kPine, art::kInk, 1.5));
  s.push_back(Shape::polygon({{0, 6}, {w * 0.16, h - 2}, {-w * 0.3, h - 2}}, art::kPineDark));
  const int scallops = 3 + k * 2;
  for (int i = 0; i < scallops; ++i) {
    double x = -w / 2 + w * (i + 0.5) / scallops;
    s.push_back(Shape::circle(x, h - 2, w / scallops / 2, art::kPine));
  }
  return s;
}

// The lights, decorations and mole of tier k, on a one-frame timeline.
void placeTierChildren(Timeline& t, int k) {
  const int decorations = k == 4 ? 8 : 7;
  for (int d = 1; d <= decorations; ++d) {
    Point at = art::decorationInTier(k, d);
    t.child("LISPET_DECORATION", "d" + std::to_string(d), 1, 1, Transform::at(at.x, at.y));
  }
  for (int n = 1; n <= 5; ++n) {
    Point at = art::lightInTier(k, n);
    t.child("LISPET_LIGHT_CHAIN", "h" + std::to_string(n), 1, 1, Transform::at(at.x, at.y));
  }
  Point mole = art::moleInTier(k);
  t.child("LISPET_MOLE", "mole", 1, 1, Transform::at(mole.x, mole.y));
}

class TreeTop : public Clip {
 public:
  TreeTop() : Clip(timeline()) {
    art::passTaps(*this);
    setShapes(tierShapes(1));
  }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(1);
      placeTierChildren(tl, 1);
      return tl;
    }();
    return t;
  }
};

template <int K>
class TierBody : public Clip {
 public:
  TierBody() : Clip(timeline()) {
    art::passTaps(*this);
    setShapes(tierShapes(K));
  }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(1);
      placeTierChildren(tl, K);
      return tl;
    }();
    return t;
  }
};

template <int K>
class Tier : public Clip {
 public:
  Tier() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(1).child("LISPET_TIER_BODY_" + std::to_string(K), "p", 1, 1);
      // Each strand hangs from light n of the tier above.
      const double apex = art::tier(K).apexY;
      for (int n = 2; n <= 4; ++n) {
        Point light = art::lightOnStage(K - 1, n);
        tl.child("LISPET_HIDDEN_CLIP", "s" + std::to_string(n), 1, 1,
                 Transform::at(light.x - art::kTreeX, light.y - apex));
      }
      return tl;
    }();
    return t;
  }
};

RegisterClip<TreeTop> regTop("LISPET_TREE_TOP");
RegisterClip<Tier<2>> regTier2("LISPET_TREE_TIER_2");
RegisterClip<Tier<3>> regTier3("LISPET_TREE_TIER_3");
RegisterClip<Tier<4>> regTier4("LISPET_TREE_TIER_4");
RegisterClip<TierBody<2>> regBody2("LISPET_TIER_BODY_2");
RegisterClip<TierBody<3>> regBody3("LISPET_TIER_BODY_3");
RegisterClip<TierBody<4>> regBody4("LISPET_TIER_BODY_4");

}  // namespace

}  // namespace yt::lispet
