// FOBREL_ITEM5_INNER_LOOP (two classes): item 5's body `p5.p` and its claws
// `p5.p.p`. Each registers and rests on its first frame until item 5 plays
// it on; then it loops from "be" (to frame 34, and to frame 42).
#include <cmath>

#include "games/fobrel/fobrel_art.h"
#include "games/fobrel/fobrel_container.h"
#include "runtime/library.h"

namespace yt::fobrel {

namespace {

template <int Last>
class Item5InnerLoop : public Clip {
 public:
  Item5InnerLoop() : Clip(timeline()) {
    setMouseEnabled(false);
    draw();
  }

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline t;
      t.frames(Last)
          .stop(1)
          .label("be", 2)
          .at(1, &Item5InnerLoop::onFirstFrame)
          .code(Last, [](Clip& c) { c.gotoAndPlay("be"); });
      if (Last == 34) t.child("FOBREL_ITEM5_INNER_LOOP2", "p", 1, Last);
      return t;
    }();
    return t;
  }

 protected:
  void onFirstFrame() {
    if (!registerOrStop(*this)) return;
    stop();
  }

  // The body bobs; the claws snap.
  void frameChanged() override {
    const int f = currentFrame();
    double phase = (f - 1) * 2 * M_PI / (Last - 1);
    if (Last == 34) {
      setY(-3 * std::abs(std::sin(phase)));
    } else {
      setRotation(8 * std::sin(phase * 2));
    }
  }

 private:
  void draw() {
    using namespace art;
    if (Last == 34) {
      setShapes({Shape::line({{-10, -28}, {-16, -44}}, kInk, 2),
                 Shape::circle(-16, -45, 4, kFlame, kInk, 1.5),
                 Shape::line({{10, -28}, {16, -44}}, kInk, 2),
                 Shape::circle(16, -45, 4, kFlame, kInk, 1.5), body(0, 0, 32, 28, kSnipper),
                 Shape::ellipse({-18, 6, 36, 16}, mix(kSnipper, kWhite, 0.5)),
                 mouth(0, 10, 12, 0.5)});
    } else {
      std::vector<Shape> s;
      for (double side : {-1.0, 1.0}) {
        double x = side * 38;
        s.push_back(Shape::polygon({{x, 0}, {x + side * 16, -14}, {x + side * 20, -4}},
                                   rgb(0xe06a2a), kInk, 2));
        s.push_back(Shape::polygon({{x, 2}, {x + side * 20, 2}, {x + side * 16, 12}}, rgb(0xe06a2a),
                                   kInk, 2));
      }
      setShapes(std::move(s));
    }
  }
};

RegisterClip<Item5InnerLoop<34>> regBody("FOBREL_ITEM5_INNER_LOOP");
RegisterClip<Item5InnerLoop<42>> regClaws("FOBREL_ITEM5_INNER_LOOP2");

}  // namespace

}  // namespace yt::fobrel
