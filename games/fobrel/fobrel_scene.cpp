// FOBREL_SCENE: the scene `all`. Holds the six items, item 3's shadow and the
// order sequencer; its label "gattai" leads to frame 20, which starts the
// combined finale in the pair's creatures and in item 3 and its shadow.
#include "frame/order_sequencer.h"
#include "frame/turn_scene.h"
#include "games/fobrel/fobrel_art.h"
#include "games/fobrel/fobrel_container.h"
#include "games/fobrel/fobrel_params.h"
#include "runtime/library.h"

namespace yt::fobrel {

namespace {

constexpr int kFrames = 20;
constexpr int kGattai = 12;  // the finale's lead-in: the sky darkens

class FobrelScene : public frame::TurnScene {
 public:
  FobrelScene() : TurnScene(timeline()) {}

  static const Timeline& timeline() {
    using art::kItem1At, art::kItem2At, art::kItem3At, art::kItem3ShadowAt;
    using art::kItem4At, art::kItem5At, art::kItem6At;
    static const Timeline
        t = Timeline()
                .frames(kFrames)
                .label("gattai", kGattai)
                .stop(kFrames)
                .child("FOBREL_BACKDROP", "backdrop", 1, kFrames)
                .child("FOBREL_ITEM3_SHADOW", "p3_kage", 1, kFrames,
                       Transform::at(kItem3ShadowAt.x, kItem3ShadowAt.y))
                .child("FOBREL_ITEM4", "p4", 1, kFrames, Transform::at(kItem4At.x, kItem4At.y))
                .child("FOBREL_ITEM1", "p1", 1, kFrames, Transform::at(kItem1At.x, kItem1At.y))
                .child("FOBREL_ITEM6", "p6", 1, kFrames, Transform::at(kItem6At.x, kItem6At.y))
                .child("FOBREL_ITEM2", "p2", 1, kFrames, Transform::at(kItem2At.x, kItem2At.y))
                .child("FOBREL_ITEM5", "p5", 1, kFrames, Transform::at(kItem5At.x, kItem5At.y))
                .child("FOBREL_ITEM3", "p3", 1, kFrames, Transform::at(kItem3At.x, kItem3At.y))
                .child(fobrelParams().classes.sequencer, "junban", 1, kFrames)
                .at(1, &FobrelScene::onStart)
                .at(kFrames, &FobrelScene::onGattai);
    return t;
  }

 protected:
  void onStart() { onSceneStart(); }

  // Frame 20: the finale goes on in the pair's creatures, item 3 and its
  // shadow; the last of them sends the tray to "finish".
  void onGattai() {
    if (!fobrelGame(*this)) return;
    for (const char* path : {"p2.p.p1.p", "p2.p.p2.p", "p3", "p3_kage"}) {
      if (Clip* c = find(path)) c->gotoAndPlay("gattai");
    }
  }

  // The finale's sky: the backdrop darkens over the lead-in and stays dark.
  void frameChanged() override {
    Clip* back = child("backdrop");
    if (!back) return;
    double k = art::progress(currentFrame(), kGattai, kFrames);
    back->setColorTransform({1 - 0.55 * k, 1 - 0.5 * k, 1 - 0.25 * k, 1, 0, 0, 20 * k, 0});
  }
};

RegisterClip<FobrelScene> reg(fobrelParams().sceneClass);

}  // namespace

}  // namespace yt::fobrel
