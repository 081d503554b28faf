// MARVET_SURFACE_POT (`tsubo` of the surface event and of the pot
// installation): the pot installed over the fire. Hidden until it is
// installed; over the big fire it bursts, which loses the pot's level and,
// unless the torch is lit, the fire's, and plays the installation on.
#include "frame/stop_registry.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kStay = 2;
constexpr int kHaretsu = 3;
constexpr int kBurst = 30;
constexpr int kWare = 31;

class MarvetSurfacePot : public Clip {
 public:
  MarvetSurfacePot() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kWare)
                                  .label("stay", kStay)
                                  .label("haretsu", kHaretsu)
                                  .label("ware", kWare)
                                  .stops({kStay, kWare})
                                  .child("MARVET_POT", "tsubo", 1, kBurst)
                                  .child("LEVELUP", "m14", kStay, kStay, Transform::at(0, -30))
                                  .at(1, &MarvetSurfacePot::onFirstFrame)
                                  .at(kBurst, &MarvetSurfacePot::onBurst);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    Clip* pot = child("tsubo");
    if (f >= kHaretsu && f < kBurst) {
      // The pot swells and shakes until it bursts.
      const double k = yt::art::progress(f, kHaretsu, kBurst);
      if (pot) {
        pot->setScale(1 + 0.3 * k);
        pot->setX((f % 2 ? 1.5 : -1.5) * k);
      }
      return setShapes({});
    }
    if (f >= kBurst) {
      const Color c = art::mix(art::itemColour(6), art::kInk, 0.25);
      return setShapes({Shape::polygon({{-14, 0}, {-10, -8}, {-4, -3}, {-2, 0}}, c, art::kInk, 1),
                        Shape::polygon({{4, 0}, {7, -10}, {13, -4}, {14, 0}}, c, art::kInk, 1)});
    }
    setShapes({});
  }

 private:
  void onFirstFrame() {
    frame::registerForStop(*this);
    stop();
    MarvetContainer* g = marvetGame(*this);
    if (name() != "tsubo" || !g || g->tsubo_sechi == 0) {
      setVisible(false);
    } else if (g->tsubo_ware == 1) {
      gotoAndStop("ware");
    } else {
      setVisible(true);
    }
  }

  void onBurst() {
    stop();
    MarvetContainer* g = marvetGame(*this);
    if (!g) return;
    g->tsubo_ware = 1;
    g->setLevel(6, 0);
    if (g->taimatsu_on == 0) g->setLevel(10, 0);
    if (Clip* installer = parent()) installer->play();
  }
};

RegisterClip<MarvetSurfacePot> reg("MARVET_SURFACE_POT");

}  // namespace

}  // namespace yt::marvet
