// Item 3's jet smoke: the emitter `kemuri` in item 3's inner loop, and the
// puff JET_KEMURI it asks the container for.
#include <cmath>

#include "games/fobrel/fobrel_art.h"
#include "games/fobrel/fobrel_container.h"
#include "runtime/library.h"

namespace yt::fobrel {

namespace {

// JET_KEMURI: one puff in the scene at (jet_X, jet_Y), stretched to twice
// its height. It keeps no game state and does not register, so a retry
// neither stops nor removes it: it removes itself at frame 15.
class JetKemuri : public Clip {
 public:
  JetKemuri() : Clip(timeline()) {
    setMouseEnabled(false);
    setVisible(false);  // shown once it stands at the jet
  }

  static const Timeline& timeline() {
    static const Timeline t =
        Timeline().frames(15).stop(15).at(1, &JetKemuri::onFirstFrame).at(15, &JetKemuri::onEnd);
    return t;
  }

 protected:
  void onFirstFrame() {
    FobrelContainer* g = fobrelGame(*this);
    if (!g) return;
    setPosition(g->get("jet_X").toNumber(), g->get("jet_Y").toNumber());
    setScaleY(2);
    setVisible(true);
    frameChanged();
  }

  void onEnd() { removeFromParent(); }

  void frameChanged() override {
    double k = art::progress(currentFrame(), 1, 15);
    double r = 6 + 10 * k;
    Color c = art::withAlpha(art::kSmoke, 0.9 - 0.8 * k);
    setShapes({Shape::circle(-4 - 6 * k, 22 + 10 * k, r, c),
               Shape::circle(4 + 5 * k, 26 + 12 * k, r * 0.8, c)});
  }
};

// FOBREL_JET_EMITTER: each time item 3's inner loop creates it anew, one puff
// comes out at item 3's place, above everything else in the scene.
class JetEmitter : public Clip {
 public:
  JetEmitter() : Clip(timeline()) { setMouseEnabled(false); }

  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(2).label("non", 2).stop(2).at(
        1, &JetEmitter::onFirstFrame);
    return t;
  }

 protected:
  void onFirstFrame() {
    FobrelContainer* g = gameOrStop(*this);
    if (!g) return;
    Clip* loop = parent();
    Clip* item = loop ? loop->parent() : nullptr;
    Clip* scene = item ? item->parent() : nullptr;
    if (!scene) return;
    g->set("jet_X", item->x());
    g->set("jet_Y", item->y());
    g->dupli_jet(*scene);
    gotoAndStop("non");
  }
};

RegisterClip<JetKemuri> regPuff("JET_KEMURI");
RegisterClip<JetEmitter> regEmitter("FOBREL_JET_EMITTER");

}  // namespace

}  // namespace yt::fobrel
