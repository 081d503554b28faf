// LISPET_STARRY_SKY: the container's `hoshizora`, the starry sky of the
// all-MAX celebration. Hidden until it is played from "on"; then it fades in
// over the night and its stars (LISPET_LOOP_CLIP) begin to twinkle.
#include <algorithm>
#include <cmath>
#include <string>

#include "games/lispet/lispet_art.h"
#include "games/lispet/lispet_container.h"
#include "runtime/library.h"

namespace yt::lispet {

namespace {

constexpr int kOn = 2;
constexpr int kShown = 30;
constexpr int kTwinkles = 14;

Point twinkleAt(int i) {
  return {18 + std::fmod(61.0 * i + 23, 444.0), 14 + std::fmod(37.0 * i + 9, 150.0)};
}

class LispetStarrySky : public Clip {
 public:
  LispetStarrySky() : Clip(timeline()) {
    art::passTaps(*this);
    std::vector<Shape> s;
    // A soft aurora and a field of small stars over the night.
    s.push_back(Shape::ellipse({-40, 10, 300, 70}, art::withAlpha(rgb(0x6cf0c0), 0.16)));
    s.push_back(Shape::ellipse({200, 30, 320, 60}, art::withAlpha(rgb(0xb07cf0), 0.14)));
    for (int i = 0; i < 60; ++i) {
      double x = std::fmod(71.0 * i + 5, 476.0) + 2, y = std::fmod(29.0 * i + 3, 200.0) + 4;
      s.push_back(Shape::circle(x, y, i % 5 == 0 ? 1.8 : 1.1, art::withAlpha(art::kWhite, 0.85)));
    }
    setShapes(s);
    setVisible(false);
  }

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(kShown).stop(1).label("on", kOn).stop(kShown).at(kOn, &LispetStarrySky::onShine);
      for (int i = 1; i <= kTwinkles; ++i) {
        Point at = twinkleAt(i);
        tl.child("LISPET_LOOP_CLIP", "s" + std::to_string(i), 1, kShown, Transform::at(at.x, at.y));
      }
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    setVisible(f >= kOn);
    setAlpha(art::progress(f + 1, kOn, kShown));
  }

 private:
  void onShine() {
    if (!lispetGame(*this)) return;
    for (int i = 1; i <= kTwinkles; ++i) {
      if (Clip* s = child("s" + std::to_string(i))) s->play();
    }
  }
};

RegisterClip<LispetStarrySky> reg("LISPET_STARRY_SKY");

}  // namespace

}  // namespace yt::lispet
