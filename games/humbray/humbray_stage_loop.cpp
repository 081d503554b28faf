// HUMBRAY_STAGE_LOOP: a three-frame twinkle on the game-over board, back to
// frame 1 on frame 3 while the game is shown.
#include "games/humbray/humbray_art.h"
#include "games/humbray/humbray_container.h"
#include "runtime/library.h"

namespace yt::humbray {

namespace {

class HumbrayStageLoop : public Clip {
 public:
  HumbrayStageLoop() : Clip(timeline()) {
    art::passTaps(*this);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(3).at(3, &HumbrayStageLoop::onLoopEnd);
    return t;
  }

 protected:
  void frameChanged() override {
    const double r = 6 + 3 * currentFrame();
    setShapes({yt::art::star(-90, -60, r, r / 3, 4, art::withAlpha(art::kGold, 0.8), 0, 0),
               yt::art::star(100, -40, 15 - r / 2, 3, 4, art::withAlpha(art::kGold, 0.8), 0, 0)});
  }

 private:
  void onLoopEnd() {
    if (humbrayGame(*this)) {
      gotoAndPlay(1);
    } else {
      stop();
    }
  }
};

RegisterClip<HumbrayStageLoop> reg("HUMBRAY_STAGE_LOOP");

}  // namespace

}  // namespace yt::humbray
