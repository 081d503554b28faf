// HUMBRAY_TAMA_WALK_LOOP (`tama.p.p`): `tama`'s stepping feet. On frame 24
// it steps again from "on" while `tama` walks (and stops there once the
// game is over); when `tama` is not walking it plays on to frame 26 and
// stops with its feet together.
#include <cmath>

#include "games/humbray/humbray_art.h"
#include "games/humbray/humbray_container.h"
#include "runtime/library.h"

namespace yt::humbray {

namespace {

class HumbrayTamaWalkLoop : public Clip {
 public:
  HumbrayTamaWalkLoop() : Clip(timeline()) {
    art::passTaps(*this);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(26).label("on", 1).stop(26).at(
        24, &HumbrayTamaWalkLoop::onStepEnd);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    const double swing = f >= 25 ? 0 : 6 * std::sin(f * M_PI / 6);
    const Color foot = rgb(0x5b3a8a);
    setShapes({Shape::ellipse({-12 + swing, -8, 12, 8}, foot, art::kInk, 1.2),
               Shape::ellipse({0 - swing, -8, 12, 8}, foot, art::kInk, 1.2)});
  }

 private:
  void onStepEnd() {
    HumbrayContainer* g = humbrayGame(*this);
    if (!g || g->tama_state != "go") return;
    if (g->gameover_on) {
      stop();
    } else {
      gotoAndPlay("on");
    }
  }
};

RegisterClip<HumbrayTamaWalkLoop> reg("HUMBRAY_TAMA_WALK_LOOP");

}  // namespace

}  // namespace yt::humbray
