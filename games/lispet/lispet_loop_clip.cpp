// LISPET_LOOP_CLIP: a twinkling star of the starry sky. It rests on its
// first frame; once played it twinkles on, looping from "be" to frame 38 for
// as long as it exists.
#include <cmath>

#include "games/lispet/lispet_art.h"
#include "runtime/library.h"

namespace yt::lispet {

namespace {

constexpr int kBe = 8;
constexpr int kLoopEnd = 38;

class LispetLoopClip : public Clip {
 public:
  LispetLoopClip() : Clip(timeline()) {
    art::passTaps(*this);
    setShapes({art::star(0, 0, 7, art::kGold)});
    setAlpha(0);
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(kLoopEnd).stop(1).label("be", kBe).code(
        kLoopEnd, [](Clip& c) { c.gotoAndPlay("be"); });
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f < kBe) {
      setAlpha((f - 1) / double(kBe - 1));
      return;
    }
    double t = (f - kBe) / double(kLoopEnd - kBe);
    setAlpha(0.55 + 0.45 * std::cos(t * 2 * M_PI));
    setScale(0.8 + 0.35 * std::cos(t * 2 * M_PI));
  }
};

RegisterClip<LispetLoopClip> reg("LISPET_LOOP_CLIP");

}  // namespace

}  // namespace yt::lispet
