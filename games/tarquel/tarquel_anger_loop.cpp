// TARQUEL_ANGER_LOOP: shown while a house is angry. Its frame 1 sends
// "okoru" through `saf` and its frame 23 plays on from frame 1, so an angry
// house grumbles at once and then every 22 frames. All angry houses share
// the one stage `s_anger`: their loops restart the one sound rather than
// layering it.
#include <cmath>

#include "games/tarquel/tarquel_art.h"
#include "games/tarquel/tarquel_container.h"
#include "runtime/library.h"

namespace yt::tarquel {

namespace {

constexpr int kLoopEnd = 23;

class TarquelAngerLoop : public Clip {
 public:
  TarquelAngerLoop() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }

 protected:
  // The mark throbs, most at the grumble.
  void frameChanged() override {
    double t = (currentFrame() - 1) / double(kLoopEnd - 1);
    double size = 22 + 8 * std::exp(-t * 8) + 2 * std::sin(t * 4 * M_PI);
    setShapes(art::angerMark(0, 0, size));
  }

 private:
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kLoopEnd)
                                  .at(1, &TarquelAngerLoop::onGrumble)
                                  .code(kLoopEnd, [](Clip& c) { c.gotoAndPlay(1); });
    return t;
  }
  void onGrumble() {
    if (TarquelContainer* g = gameOrStop(*this)) g->saf("okoru");
  }
};

RegisterClip<TarquelAngerLoop> reg("TARQUEL_ANGER_LOOP");

}  // namespace

}  // namespace yt::tarquel
