// FOBREL_ITEM3 (`p3`), the jet: at its stages 3 and 4 it moves its inner
// loop on to the next loop at the same place of the cycle; at every stage
// start its shadow `p3_kage` plays from the same frame number, so the two
// stay in step. Its "gattai" flies it into the combined figure of the
// finale.
#include "frame/scene_item.h"
#include "games/fobrel/fobrel_art.h"
#include "games/fobrel/fobrel_container.h"
#include "games/fobrel/fobrel_item3_loop.h"
#include "runtime/library.h"

namespace yt::fobrel {

namespace {

constexpr int kStay = 2;
constexpr int kOn = 3;
constexpr int kGattai = 106;
constexpr int kFrames = 146;

class FobrelItem3 : public frame::SceneItem {
 public:
  unsigned lvl3_frame = kLoopLv3;
  unsigned lvl4_frame = kLoopLv4;

  FobrelItem3() : SceneItem(timeline()) {
    setVisible(false);
    art::caption(*this, "Jet", 0, -60);
  }

  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kFrames)
                                  .label("stay", kStay)
                                  .stop(kStay)
                                  .label("on", kOn)
                                  .label("gattai", kGattai)
                                  .child("FOBREL_ITEM3_LOOP", "p", 1, kFrames)
                                  .child("FOBREL_LOOP_CLIP_16", "antenna", 1, kFrames,
                                         Transform::at(0, -26))
                                  .child("FOBREL_STILL_CLIP_10", "sparkle", kOn, 105)
                                  // Its level rises in its stages 2, 3 and 4.
                                  .child("LEVELUP", "m3", 60, 60, Transform::at(0, -40))
                                  .child("LEVELUP", "m3", 80, 80, Transform::at(0, -40))
                                  .child("LEVELUP", "m3", 96, 96, Transform::at(0, -40))
                                  .at(1, &FobrelItem3::onItemStart)
                                  .at(8, &FobrelItem3::shadowStep)
                                  .at(22, &FobrelItem3::handOnAndStop)
                                  .at(23, &FobrelItem3::shadowStep)
                                  .at(71, &FobrelItem3::handOnAndStop)
                                  .at(72, &FobrelItem3::onLevel3Loop)
                                  .at(87, &FobrelItem3::handOnAndStop)
                                  .at(88, &FobrelItem3::onLevel4Loop)
                                  .at(103, &FobrelItem3::handOnAndStop)
                                  .at(105, &FobrelItem3::handOnAndRest)
                                  .at(kFrames, &FobrelItem3::onGattaiEnd);
    return t;
  }

 protected:
  // The shadow starts this stage on the frame item 3 shows now.
  void shadowStep() {
    FobrelContainer* g = gameOrStop(*this);
    if (!g) return;
    if (Clip* shadow = g->sceneClip("p3_kage")) shadow->gotoAndPlay(currentFrame());
  }

  void onLevel3Loop() {
    if (!gameOrStop(*this)) return;
    if (Clip* loop = child("p")) loop->gotoAndPlay(level3Frame(loop->currentFrame()));
    shadowStep();
  }

  void onLevel4Loop() {
    if (!gameOrStop(*this)) return;
    lvl3_frame = kLoopLv3;
    lvl4_frame = kLoopLv4;
    if (Clip* loop = child("p")) {
      loop->gotoAndPlay(level4Frame(loop->currentFrame(), static_cast<int>(lvl3_frame),
                                    static_cast<int>(lvl4_frame)));
    }
    shadowStep();
  }

  // The end of the finale's flight: the winged head takes over.
  void onGattaiEnd() {
    FobrelContainer* g = gameOrStop(*this);
    if (!g) return;
    if (Clip* head = g->sceneClip("p2.p.shikaku2")) head->gotoAndPlay("gattai");
    stop();
  }

  // Shown from its entry on; in "gattai" it flies down onto the twins.
  void frameChanged() override {
    const int f = currentFrame();
    setVisible(f >= kOn);
    if (f >= kOn && f <= 22) setScale(0.3 + 0.7 * art::progress(f, kOn, 12));
    if (f >= kGattai) {
      double k = art::progress(f, kGattai, kFrames);
      Point to{art::kItem2At.x, art::kItem2At.y - 150};
      Point at = art::lerp(art::kItem3At, to, k);
      setPosition(at.x, at.y);
      setScale(1 - 0.4 * k);
    }
  }
};

RegisterClip<FobrelItem3> reg("FOBREL_ITEM3");

}  // namespace

}  // namespace yt::fobrel
