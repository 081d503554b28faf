// KESTRUM_VISIT: a plain stop on the hero's road: a greeting, then the hero
// walks on.
#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_location.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

class KestrumVisit : public Clip {
 public:
  KestrumVisit() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(51)
                                  .stop(51)
                                  .code(1, [](Clip& c) { arriveAt(c); })
                                  .code(45,
                                        [](Clip& c) {
                                          if (KestrumContainer* g = kestrumGame(c)) g->se_F("inn");
                                        })
                                  .code(51, [](Clip& c) {
                                    if (KestrumContainer* g = kestrumGame(c)) playHeroOn(*g);
                                  });
    return t;
  }

 protected:
  // A house whose door lights up while the hero is greeted.
  void frameChanged() override {
    const bool lit = currentFrame() >= 45;
    setShapes({Shape::rect({-18, -16, 36, 24}, art::kWhite, art::kInk, 1.5),
               Shape::polygon({{-22, -16}, {0, -32}, {22, -16}}, rgb(0xc04848), art::kInk, 1.5),
               Shape::rect({-5, -6, 10, 14}, lit ? art::kGold : art::kWood, art::kInk, 1)});
  }
};
RegisterClip<KestrumVisit> reg("KESTRUM_VISIT");

}  // namespace

}  // namespace yt::kestrum
