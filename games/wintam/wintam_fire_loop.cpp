// WINTAM_FIRE_LOOP_A, _B and _C: the three flame loops of the fireplace.
#include <cmath>
#include <vector>

#include "games/wintam/wintam_loop.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

// Flames: tongues of fire that flicker with the loop's frame.
template <int N, bool NeedsGame>
class FireLoop : public Loop<N, true, NeedsGame> {
 public:
  FireLoop(Color colour, double size)
      : Loop<N, true, NeedsGame>(timeline()), colour_(colour), size_(size) {
    // While the base constructor runs, this override cannot be reached and colour_ and size_ are
    // not yet set, so the first flames are drawn here.
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Loop<N, true, NeedsGame>::build(&FireLoop::onLastFrame);
    return t;
  }

 protected:
  void frameChanged() override {
    int f = this->currentFrame();
    std::vector<Shape> s;
    for (int i = -1; i <= 1; ++i) {
      // The i * 2.0 phase makes the three tongues flicker out of step. At size 20 the middle one
      // ranges from about 13 to 25 high, the outer ones from about 9 to 17.
      double h = size_ * (0.8 + 0.25 * std::sin(f * 1.3 + i * 2.0)) * (i == 0 ? 1.2 : 0.8);
      // Spacing of 0.45 against a half-width of 0.3 makes neighbouring bases overlap into one
      // fire; the tips sway by up to 2 pixels.
      double x = i * size_ * 0.45;
      s.push_back(Shape::polygon(
          {{x - size_ * 0.3, 0}, {x + size_ * 0.3, 0}, {x + 2 * std::sin(f + i), -h}}, colour_));
    }
    this->setShapes(std::move(s));
  }

 private:
  Color colour_;
  double size_;
};

class FireLoopA : public FireLoop<11, true> {
 public:
  FireLoopA() : FireLoop(rgb(0xff7a2f), 20) {}
};
class FireLoopB : public FireLoop<20, false> {
 public:
  FireLoopB() : FireLoop(rgb(0xffa23a), 30) {}
};
class FireLoopC : public FireLoop<20, true> {
 public:
  FireLoopC() : FireLoop(rgb(0xffd34a), 22) {}
};

RegisterClip<FireLoopA> regA("WINTAM_FIRE_LOOP_A");
RegisterClip<FireLoopB> regB("WINTAM_FIRE_LOOP_B");
RegisterClip<FireLoopC> regC("WINTAM_FIRE_LOOP_C");

}  // namespace

}  // namespace yt::wintam
