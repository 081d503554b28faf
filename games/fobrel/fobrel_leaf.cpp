// FOBREL_LEAF and the clips made of leaves, FOBREL_LEAF_TRIO and
// FOBREL_LEAF_PAIR: item 2's leaves, which swing.
#include <cmath>
#include <string>

#include "games/fobrel/fobrel_art.h"
#include "runtime/library.h"

namespace yt::fobrel {

namespace {

// Leaves of item 2's art: a swing of 48 frames.
class Leaf : public Clip {
 public:
  Leaf() : Clip(timeline()) {
    setMouseEnabled(false);
    setShapes({Shape::ellipse({-4, -16, 8, 16}, art::kSprout, art::kInk, 1)});
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(48).stop(1).label("h2", 12).label("h3", 24).code(
        48, [](Clip& c) { c.gotoAndPlay(2); });
    return t;
  }

 protected:
  void frameChanged() override { setRotation(25 * std::sin((currentFrame() - 1) * 2 * M_PI / 47)); }
};

// FOBREL_LEAF_TRIO: does not register; its three leaves move out of step.
class LeafTrio : public Clip {
 public:
  LeafTrio() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .child("FOBREL_LEAF", "ha1", 1, 1, Transform::at(-10, 0))
                                  .child("FOBREL_LEAF", "ha2", 1, 1, Transform::at(0, -2))
                                  .child("FOBREL_LEAF", "ha3", 1, 1, Transform::at(10, 0))
                                  .at(1, &LeafTrio::onFirstFrame);
    return t;
  }

 protected:
  void onFirstFrame() {
    const int starts[] = {12, 24, 36};
    for (int i = 0; i < 3; ++i) {
      if (Clip* leaf = child("ha" + std::to_string(i + 1))) leaf->gotoAndPlay(starts[i]);
    }
  }
};

// FOBREL_LEAF_PAIR: does not register; rests on frame 1; its frame 2 stops
// and sets two of its leaves going.
class LeafPair : public Clip {
 public:
  LeafPair() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(2)
                                  .stops({1, 2})
                                  .child("FOBREL_LEAF", "ha2", 1, 2, Transform::at(-6, 0))
                                  .child("FOBREL_LEAF", "ha3", 1, 2, Transform::at(6, 0))
                                  .at(2, &LeafPair::onSecondFrame);
    return t;
  }

 protected:
  void onSecondFrame() {
    if (Clip* leaf = child("ha2")) leaf->gotoAndPlay("h2");
    if (Clip* leaf = child("ha3")) leaf->gotoAndPlay("h3");
  }
};

RegisterClip<Leaf> regLeaf("FOBREL_LEAF");
RegisterClip<LeafTrio> regTrio("FOBREL_LEAF_TRIO");
RegisterClip<LeafPair> regPair("FOBREL_LEAF_PAIR");

}  // namespace

}  // namespace yt::fobrel
