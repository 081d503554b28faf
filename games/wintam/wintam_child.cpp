// WINTAM_CHILD_1 and WINTAM_CHILD_2 (`all.p1.c1`, `all.p1.c2`): the
// family's children. They rest, strike the power pose for their beam and
// cheer in the all-MAX celebration ("banzai", looping while the game runs).
#include <cmath>

#include "games/wintam/wintam_art.h"
#include "games/wintam/wintam_container.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

class Child : public Clip {
 public:
  // The first pose is drawn here, once clothes_ is set; later ones come through frameChanged.
  Child(const Timeline& t, Color clothes) : Clip(t), clothes_(clothes) { redraw(); }

  // Each subclass keeps its own static timeline because the loop's end differs: frames 10 to 33
  // make 24 steps, 10 to 34 make 25, so the two children drift out of step while cheering.
  static Timeline build(int loopFrame) {
    Timeline tl;
    tl.frames(loopFrame)
        .stop(1)
        .label("stay", 2)
        .stop(2)
        .label("power", 3)
        .stop(3)
        .label("banzai", 10)
        .at(loopFrame, &Child::onBanzaiLoop);
    return tl;
  }

 protected:
  void frameChanged() override { redraw(); }

 private:
  void onBanzaiLoop() {
    // Without a running game the jump back to "banzai" is not made.
    if (!wintamGame(*this)) return;
    gotoAndPlay("banzai");
  }

  void redraw() {
    using namespace art;
    int f = currentFrame();
    bool armsUp = f == 3 || f >= 10;
    // The absolute sine keeps the hop at or above the ground, at most 8 up; frame 10 gives about
    // -7.7.
    double hop = f >= 10 ? -8 * std::fabs(std::sin(f * 0.5)) : 0;
    std::vector<Shape> s = person(0, hop, 64, clothes_, kSkin);
    double sy = -38 + hop;
    // From the shoulder at -38, raised hands end at -62 and lowered ones at -18, before the hop.
    double reach = armsUp ? -24 : 20;
    s.push_back(Shape::line({{-11, sy}, {-18, sy + reach}}, clothes_, 5));
    s.push_back(Shape::line({{11, sy}, {18, sy + reach}}, clothes_, 5));
    setShapes(std::move(s));
  }

  Color clothes_;
};

class Child1 : public Child {
 public:
  Child1() : Child(timeline(), rgb(0xf2a33a)) {}
  static const Timeline& timeline() {
    static const Timeline t = build(33);
    return t;
  }
};

class Child2 : public Child {
 public:
  Child2() : Child(timeline(), rgb(0xe86fa8)) {}
  static const Timeline& timeline() {
    static const Timeline t = build(34);
    return t;
  }
};

RegisterClip<Child1> reg1("WINTAM_CHILD_1");
RegisterClip<Child2> reg2("WINTAM_CHILD_2");

}  // namespace

}  // namespace yt::wintam
