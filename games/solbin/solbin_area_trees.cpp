// The trees of the animal area's chain:
//   SOLBIN_FRONT_TREE   `yagura_mae.tree`, in the tower front, standing
//                       whether the front is built or not; at its end the
//                       area plays on
//   SOLBIN_BIRD_TREE    `doubutsu.ha2`, with the bird inside; the herd's
//                       "doubutsu_on" lets the bird out
//   SOLBIN_SECOND_TREE  `doubutsu.ki2`; at its end the area plays group 3
#include "games/solbin/solbin_frame_clock.h"
#include "games/solbin/solbin_landscape_art.h"
#include "games/solbin/solbin_landscape_calls.h"
#include "runtime/library.h"

namespace yt::solbin {

namespace {

// A tree grown over frames `from` … `to`, shown grown after them.
class SolbinTree : public Clip {
 public:
  SolbinTree(const Timeline& t, int from, int to, double size)
      : Clip(t), from_(from), to_(to), size_(size) {
    setMouseEnabled(false);
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f == 1) return setShapes({});
    const double k = look::progress(f, from_, to_), s = size_ * k;
    setShapes({Shape::rect({-3, -s, 6, s}, look::kWood, look::kInk, 1),
               Shape::circle(0, -s, s * 0.7, look::kLeaf, look::kInk, 1.5)});
  }

 private:
  int from_, to_;
  double size_;
};

struct SolbinFrontTree : SolbinTree {
  SolbinFrontTree() : SolbinTree(timeline(), 2, 20, 34) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(20).label("stay", 1).stop(1).label("on", 2).code(20, [](Clip& c) {
        c.stop();
        if (Clip* area = sceneClip(c, "doubutsu")) area->play();
      });
      pokoOn(tl, "poko", {8});
      pokoOn(tl, "bumo", {17});
      return tl;
    }();
    return t;
  }
};
RegisterClip<SolbinFrontTree> regFront("SOLBIN_FRONT_TREE");

struct SolbinSecondTree : SolbinTree {
  SolbinSecondTree() : SolbinTree(timeline(), 2, 23, 30) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(23).label("stay", 1).stop(1).label("on", 2).code(23, [](Clip& c) {
        c.stop();
        if (Clip* area = solbinGame(c) ? c.parent() : nullptr) area->gotoAndPlay("tree3_on");
      });
      pokoOn(tl, "poko", {12, 20});
      return tl;
    }();
    return t;
  }
};
RegisterClip<SolbinSecondTree> regSecond("SOLBIN_SECOND_TREE");

class SolbinBirdTree : public SolbinTree, public OffersFrameClock {
 public:
  SolbinBirdTree() : SolbinTree(timeline(), 2, 24, 40) {}
  Clip& clockHolder() override { return *this; }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(50)
          .label("stay", 1)
          .stop(1)
          .label("on", 2)
          .stop(24)
          .label("doubutsu_on", 25)
          .child("SOLBIN_HERD_CLOCK", "dummy", 1, 50)
          .child("SOLBIN_BIRD", "torisan", 1, 50, Transform::at(0, -30))
          .child("SOLBIN_SYNC_PIECE", "yure", 25, 50, Transform::at(0, -58))
          .code(50, [](Clip& c) {
            if (!solbinGame(c)) return;
            c.stop();
            if (Clip* bird = c.child("torisan")) bird->gotoAndPlay("on");
          });
      pokoOn(tl, "poko", {11});
      pokoOn(tl, "bumo", {20});
      pokoOn(tl, "in", {36});
      return tl;
    }();
    return t;
  }
};
RegisterClip<SolbinBirdTree> regBirdTree("SOLBIN_BIRD_TREE");

}  // namespace

}  // namespace yt::solbin
