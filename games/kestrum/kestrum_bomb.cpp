// The bomb: KESTRUM_BOMB_PICKUP, the location of the island, gives the hero
// the bomb; KESTRUM_BOMB_BLAST, in the hero's bomb scene, blows the rock's
// inner rock open and lets the hero walk in.
#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_location.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

std::vector<Shape> bombShapes(double x, double y) {
  return {Shape::circle(x, y, 9, rgb(0x303030), art::kInk, 1.5),
          Shape::line({{x + 5, y - 7}, {x + 9, y - 13}}, art::kWood, 2),
          Shape::circle(x + 10, y - 14, 2.5, art::kFire)};
}

class KestrumBombPickup : public Clip {
 public:
  KestrumBombPickup() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(69)
                                  .stop(69)
                                  .code(1, [](Clip& c) { arriveAt(c); })
                                  .at(47, &KestrumBombPickup::onPickUp)
                                  .code(69, [](Clip& c) {
                                    if (KestrumContainer* g = kestrumGame(c)) playHeroOn(*g);
                                  });
    return t;
  }

 protected:
  // The bomb lies on the island until the hero lifts it.
  void frameChanged() override {
    const int f = currentFrame();
    if (f >= 60) {
      setShapes({});
      return;
    }
    const double lift = art::progress(f, 47, 59) * 26;
    setShapes(bombShapes(0, -lift));
  }

 private:
  void onPickUp() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    g->se_F("sp_get");
    g->set("item_bomb", 1);
    showStatusItem(*g, "item2");
  }
};
RegisterClip<KestrumBombPickup> regPickup("KESTRUM_BOMB_PICKUP");

class KestrumBombBlast : public Clip {
 public:
  KestrumBombBlast() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(8)
                                  .stop(8)
                                  .code(2,
                                        [](Clip& c) {
                                          if (KestrumContainer* g = kestrumGame(c))
                                            g->se_F("bokan");
                                        })
                                  .at(4, &KestrumBombBlast::onBlast);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f < 2) {
      setShapes(bombShapes(0, 0));
      return;
    }
    const double r = 10 + art::progress(f, 2, 8) * 30;
    setShapes({yt::art::star(0, 0, r, r * 0.5, 9,
                             art::withAlpha(art::kFire, 1 - art::progress(f, 4, 8) * 0.7),
                             art::kGold, 2)});
  }

 private:
  // The hero waits in its bomb scene; the inner rock's next frame is its
  // opening.
  void onBlast() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    if (parent()) parent()->play();
    if (Clip* rock = sceneClip(*g, "p4.ooiwa.ooiwa")) rock->nextFrame();
  }
};
RegisterClip<KestrumBombBlast> regBlast("KESTRUM_BOMB_BLAST");

}  // namespace

}  // namespace yt::kestrum
