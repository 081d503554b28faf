// FOBREL_ITEM3_SHADOW (`p3_kage`): item 3's shadow on the ground. Only item
// 3's shadow steps and the finale move it; it holds no marker and never
// hands the turn on. Its frames 72 and 88 move its own inner loop as item 3
// moves its one, so the shadow keeps in phase with the jet.
#include "frame/stop_registry.h"
#include "games/fobrel/fobrel_art.h"
#include "games/fobrel/fobrel_container.h"
#include "games/fobrel/fobrel_item3_loop.h"
#include "runtime/library.h"

namespace yt::fobrel {

namespace {

constexpr int kStay = 2;
constexpr int kGattai = 106;
constexpr int kFrames = 124;

class FobrelItem3Shadow : public Clip {
 public:
  unsigned lvl3_frame = kLoopLv3;
  unsigned lvl4_frame = kLoopLv4;

  FobrelItem3Shadow() : Clip(timeline()) {
    setMouseEnabled(false);
    setVisible(false);
  }

  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kFrames)
                                  .label("stay", kStay)
                                  .stop(kStay)
                                  .label("gattai", kGattai)
                                  .stops({15, 71, 87, 103, kFrames})
                                  .child("FOBREL_ITEM3_SHADOW_LOOP", "p", 1, kFrames)
                                  .at(1, &FobrelItem3Shadow::onFirstFrame)
                                  .at(72, &FobrelItem3Shadow::onLevel3Loop)
                                  .at(88, &FobrelItem3Shadow::onLevel4Loop);
    return t;
  }

 protected:
  void onFirstFrame() {
    // Without the root it plays on.
    if (!fobrelGame(*this)) return;
    frame::registerForStop(*this);
    gotoAndStop("stay");
  }

  void onLevel3Loop() {
    if (!gameOrStop(*this)) return;
    if (Clip* loop = child("p")) loop->gotoAndPlay(level3Frame(loop->currentFrame()));
  }

  void onLevel4Loop() {
    if (!gameOrStop(*this)) return;
    lvl3_frame = kLoopLv3;
    lvl4_frame = kLoopLv4;
    if (Clip* loop = child("p")) {
      loop->gotoAndPlay(level4Frame(loop->currentFrame(), static_cast<int>(lvl3_frame),
                                    static_cast<int>(lvl4_frame)));
    }
  }

  // It appears with item 3's entry and fades as item 3 flies off in the
  // finale.
  void frameChanged() override {
    const int f = currentFrame();
    setVisible(f > kStay);
    if (f > kStay && f <= 15) setScale(art::progress(f, kStay, 15));
    if (f >= kGattai) {
      double k = art::progress(f, kGattai, kFrames);
      setScale(1 - k);
      setX(art::lerp(art::kItem3ShadowAt.x, art::kItem2At.x, k));
    }
  }
};

RegisterClip<FobrelItem3Shadow> reg("FOBREL_ITEM3_SHADOW");

}  // namespace

}  // namespace yt::fobrel
