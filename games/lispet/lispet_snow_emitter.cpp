// LISPET_SNOW_EMITTER: inside a snowing cloud body's `p`. Every second frame
// it asks the container for a flake below the cloud body (its grandparent),
// made in the clip that carries the cloud (its great-grandparent). Its
// listener goes when the emitter's game is no longer shown; it stops being
// called when the emitter leaves the display tree.
#include "games/lispet/lispet_art.h"
#include "games/lispet/lispet_container.h"
#include "runtime/library.h"
#include "runtime/stage.h"

namespace yt::lispet {

namespace {

class LispetSnowEmitter : public Clip {
 public:
  LispetSnowEmitter() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(1).stop(1).at(1, &LispetSnowEmitter::onFirstFrame);
    return t;
  }

  int k = 0;

 private:
  void onFirstFrame() {
    stop();
    k = 0;
    if (!lispetGame(*this)) return;
    std::weak_ptr<Clip> self = weak_from_this();
    stage().addFrameListener(*this, "snow", [self] {
      if (auto e = std::static_pointer_cast<LispetSnowEmitter>(self.lock())) e->onEachFrame();
    });
  }

  void onEachFrame() {
    LispetContainer* g = lispetGame(*this);
    if (!g) {
      stage().removeFrameListener(*this, "snow");
      return;
    }
    Clip* inner = parent();
    Clip* body = inner ? inner->parent() : nullptr;
    Clip* carrier = body ? body->parent() : nullptr;
    if (!carrier) return;
    if (++k < 2) return;
    g->snow_X = body->x();
    g->snow_Y = body->y() + 20;
    g->dupli_snow(*carrier);
    k = 0;
  }
};

RegisterClip<LispetSnowEmitter> reg("LISPET_SNOW_EMITTER");

}  // namespace

}  // namespace yt::lispet
