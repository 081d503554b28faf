// MARVET_POT_INSTALL (`hobbit_shoki`): the pot installation from the
// digger's home, ordered by the scene's decision frame while there is no
// water. It ends the turn itself and steps the scene back to its decision.
#include <cmath>

#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_pot_installation.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kStay = 2;
constexpr int kSechi = 3;
constexpr int kDone = 156;
constexpr InstallationFrames kFrames{.hide = 6,
                                     .flowerOk = 40,
                                     .sechi = 70,
                                     .show = 71,
                                     .burstStop = 77,
                                     .digs = {101, 110, 112, 118},
                                     .dig62 = 127,
                                     .digRest = 139,
                                     .hole = 155};

// The digger who does the work, standing at home.
class HomeDigger : public Clip {
 public:
  HomeDigger() : Clip(timeline()) {
    art::passTaps(*this);
    setShapes(art::digger(0, 0, 2));
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().stop(1);
    return t;
  }
};

class MarvetPotInstall : public Clip {
 public:
  MarvetPotInstall() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(kDone)
          .stops({1, kStay, kDone})
          .label("stay", kStay)
          .label("sechi", kSechi)
          .child("MARVET_HOME_DIGGER", "h1", kSechi, kDone)
          .at(kDone, &MarvetPotInstall::onInstalled);
      addInstallation(tl, kFrames, kDone, Transform::at(-30, 0));
      return tl;
    }();
    return t;
  }

 protected:
  // The digger walks to the fire and back while he works.
  void frameChanged() override {
    if (Clip* digger = child("h1")) {
      double k = yt::art::progress(currentFrame(), kSechi, kDone);
      digger->setX(-40 * std::sin(k * M_PI));
    }
  }

 private:
  void onInstalled() {
    MarvetScene* s = marvetScene(*this);
    if (!s) return;
    s->end();
    s->prevFrame();
  }
};

RegisterClip<HomeDigger> regDigger("MARVET_HOME_DIGGER");
RegisterClip<MarvetPotInstall> reg("MARVET_POT_INSTALL");

}  // namespace

}  // namespace yt::marvet
