// LISPET_ONE_SHOT_CLIP: a ground tile. It registers for stop-all and rests
// at "stay"; played from there it turns white once (to its 16th frame) and
// stays white.
#include <algorithm>

#include "frame/stop_registry.h"
#include "games/lispet/lispet_art.h"
#include "runtime/library.h"

namespace yt::lispet {

namespace {

constexpr int kStay = 2;
constexpr int kDone = 16;

class LispetOneShotClip : public Clip {
 public:
  LispetOneShotClip() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kDone)
                                  .label("stay", kStay)
                                  .stop(kStay)
                                  .stop(kDone)
                                  .at(1, &LispetOneShotClip::onFirstFrame);
    return t;
  }

 protected:
  void frameChanged() override {
    double white = art::progress(currentFrame(), kStay, kDone);
    draw(white);
  }

 private:
  void onFirstFrame() {
    frame::registerForStop(*this);
    gotoAndStop("stay");
  }

  void draw(double white) {
    // The tile's size: its row is the second character of its name.
    Rect box = art::tile(art::digitAt(name(), 1), 1);
    Color earth = art::mix(art::kEarth, art::kHill, 0.25);
    setShapes(
        {Shape::roundRect({0.5, 0.5, box.w - 1, box.h - 1}, 3, art::mix(earth, art::kSnow, white),
                          art::withAlpha(art::kInk, 0.35), 1)});
  }
};

RegisterClip<LispetOneShotClip> reg("LISPET_ONE_SHOT_CLIP");

}  // namespace

}  // namespace yt::lispet
