// LISPET_CLOUD_BODY: the body `cloud` of the riding cloud and of the cloud
// item. It bobs in a loop of 28 frames. Its inner clip `p`
// (LISPET_CLOUD_SNOW) carries the snow emitter on its frame "snow": the
// cloud snows while `p` stands there.
#include <cmath>

#include "app/app_root.h"
#include "games/lispet/lispet_art.h"
#include "runtime/library.h"

namespace yt::lispet {

namespace {

constexpr int kLoop = 28;

class LispetCloudBody : public Clip {
 public:
  LispetCloudBody() : Clip(timeline()) {
    art::passTaps(*this);
    auto puff = std::make_shared<Clip>();
    puff->setName("puff");
    puff->setShapes(art::cloud(0, 0, 92, art::kSnow));
    addChild(puff);
  }

  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kLoop)
                                  .child("LISPET_CLOUD_SNOW", "p", 1, kLoop)
                                  .at(kLoop, &LispetCloudBody::onLoopEnd);
    return t;
  }

 protected:
  void frameChanged() override {
    if (Clip* puff = child("puff")) puff->setY(2.5 * std::sin(currentFrame() * 2 * M_PI / kLoop));
  }

 private:
  void onLoopEnd() {
    if (app::AppRoot::get()) {
      gotoAndPlay(1);
    } else {
      stop();
    }
  }
};

// The switch inside the body: resting on frame 1, snowing on "snow".
class LispetCloudSnow : public Clip {
 public:
  LispetCloudSnow() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(2).stop(1).label("snow", 2).stop(2).child(
        "LISPET_SNOW_EMITTER", "emitter", 2, 2, Transform::at(0, 12));
    return t;
  }
};

RegisterClip<LispetCloudBody> regBody("LISPET_CLOUD_BODY");
RegisterClip<LispetCloudSnow> regSnow("LISPET_CLOUD_SNOW");

}  // namespace

}  // namespace yt::lispet
