// KESTRUM_SHAKE (`all.boss.boss.zishin`): shakes the whole scene. Each pass
// of "on" swings the scene to and fro by k ÷ 4 (k ÷ 8 once three monsters
// are out) and lowers k by one, until k is 1 or less; at rest ("stay") the
// scene is back in place and k is back to its resting strength. A caller
// that wants another strength sets the member `k` before playing "on". In
// fast-forward a shake makes one swing.
#include <cmath>

#include "frame/stop_registry.h"
#include "games/kestrum/kestrum_container.h"
#include "runtime/library.h"
#include "runtime/random.h"
#include "runtime/stage.h"

namespace yt::kestrum {

namespace {

class KestrumShake : public Clip {
 public:
  KestrumShake() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(10)
                                  .label("stay", 2)
                                  .stop(2)
                                  .label("on", 3)
                                  .at(1, &KestrumShake::onStart)
                                  .at(2, &KestrumShake::onRest)
                                  .at(9, &KestrumShake::onSwing)
                                  .code(10, [](Clip& c) { c.gotoAndPlay("on"); });
    return t;
  }

 private:
  void onStart() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    frame::registerForStop(*this);
    kRest_ = g->fps_i * 0.5;
    if (Clip* scene = g->child("all")) {
      restX_ = scene->x();
      restY_ = scene->y();
    }
    gotoAndStop("stay");
  }
  void onRest() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    if (Clip* scene = g->child("all")) scene->setPosition(restX_, restY_);
    set("k", kRest_);
  }
  void onSwing() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    const double k = get("k").toNumber();
    if (k <= 1) {
      gotoAndStop("stay");
      return;
    }
    Clip* scene = g->child("all");
    if (!scene) return;
    const double i = g->flag("zako") < 3 ? k / 4 : k / 8;
    const double t = std::floor(random01() * 8) + 1;
    scene->setX(scene->x() > restX_ ? restX_ - i : restX_ + i);
    scene->setY(t > 4 ? restY_ - i / t : restY_ + i / t);
    set("k", stage().frameRate() == g->fps_fff ? 0.0 : k - 1);
  }

  double kRest_ = 0;
  double restX_ = 0;
  double restY_ = 0;
};
RegisterClip<KestrumShake> reg("KESTRUM_SHAKE");

}  // namespace

}  // namespace yt::kestrum
