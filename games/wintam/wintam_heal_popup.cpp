// WINTAM_HEAL_POPUP `up_i`: the "+5" that rises over the patient at every
// healing step. Its frame 8 counts the step in `heal` and chooses the music.
// "on" stands on frame 3, so the count lands before the meter settles and a
// settling already sees its own step (the meter turns blue at the 21st).
#include "frame/stop_registry.h"
#include "games/wintam/wintam_art.h"
#include "games/wintam/wintam_container.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

class HealPopup : public Clip {
 public:
  HealPopup() : Clip(timeline()) {
    using namespace art;
    setShapes({Shape::roundRect({-24, -14, 48, 28}, 12, rgb(0x39b54a), kWhite, 2)});
    caption(*this, "+5", 0, -11, 48, kWhite, 17);
    setMouseEnabled(false);
    setMouseChildren(false);
    setVisible(false);
  }

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(18)
          .stop(1)
          .label("on", 3)
          .at(1, &HealPopup::onFirstFrame)
          .at(8, &HealPopup::onCount)
          .at(18, &HealPopup::onDone);
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    int f = currentFrame();
    setVisible(f >= 3);
    double k = art::progress(f, 3, 17);
    setY(-70 - 40 * k);
    setAlpha(f < 12 ? 1.0 : 1.0 - art::progress(f, 12, 17));
  }

 private:
  void onFirstFrame() { frame::registerForStop(*this); }

  void onCount() {
    auto* g = wintamGame(*this);
    if (!g) return;
    g->addFlag("heal", 1);
    g->se_F("heal_up");
    g->BGM_change_heal();
  }

  void onDone() { gotoAndStop(1); }
};

RegisterClip<HealPopup> reg("WINTAM_HEAL_POPUP");

}  // namespace

}  // namespace yt::wintam
