// HUMBRAY_PLAY_LOOP: a five-frame spinning star in the header that loops
// while the game is not over and stops at the game over.
#include <cmath>

#include "games/humbray/humbray_art.h"
#include "games/humbray/humbray_container.h"
#include "runtime/library.h"

namespace yt::humbray {

namespace {

class HumbrayPlayLoop : public Clip {
 public:
  HumbrayPlayLoop() : Clip(timeline()) {
    art::passTaps(*this);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(5).at(5, &HumbrayPlayLoop::onLoopEnd);
    return t;
  }

 protected:
  void frameChanged() override {
    setShapes(
        {yt::art::star(0, 0, 14, 6, 5, art::kGold, art::kInk, 1.5, currentFrame() * M_PI / 12.5)});
  }

 private:
  void onLoopEnd() {
    HumbrayContainer* g = humbrayGame(*this);
    if (g && !g->gameover_on) {
      gotoAndPlay(1);
    } else {
      stop();
    }
  }
};

RegisterClip<HumbrayPlayLoop> reg("HUMBRAY_PLAY_LOOP");

}  // namespace

}  // namespace yt::humbray
