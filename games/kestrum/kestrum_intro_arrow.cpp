// KESTRUM_INTRO_ARROW (`vorn.yazirushi`) and KESTRUM_INTRO_ARROW_INNER: the
// first game of a visit points at the tray before the first deal; the
// inner arrow's pointing starts the deal by itself, no tap needed.
#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_container.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

// Both ways into a deal end here: the outer arrow's on a retry, the inner arrow's after its
// pointing. Without a "panel" child nothing happens.
void dealFromRetry(KestrumContainer& g) {
  if (Clip* tray = g.child("panel")) tray->gotoAndPlay("retry");
}

// Frame 1 jumps straight to "on", where onDecide either deals and retires to "stay" or leaves the
// arrow showing. `yazirushi_on` is true only while the arrow waits; "stay" and frame 20 of the
// "off" run clear it.
class KestrumIntroArrow : public Clip {
 public:
  KestrumIntroArrow() : Clip(timeline()) {}
  static const Timeline& timeline() {
    // The inner arrow exists on frame 3 alone, so sending this clip to "off" or "stay" also
    // removes the pointing that would otherwise start a deal.
    static const Timeline t = Timeline()
                                  .frames(27)
                                  .label("stay", 2)
                                  .stop(2)
                                  .label("on", 3)
                                  .stop(3)
                                  .child("KESTRUM_INTRO_ARROW_INNER", "yazirushi", 3, 3,
                                         Transform::at(240, 470))
                                  .label("off", 10)
                                  .code(1, [](Clip& c) { c.gotoAndStop("on"); })
                                  .at(2, &KestrumIntroArrow::onStay)
                                  .at(3, &KestrumIntroArrow::onDecide)
                                  .at(20, &KestrumIntroArrow::onStay)
                                  .code(27, [](Clip& c) { c.gotoAndStop("stay"); });
    return t;
  }

 private:
  void onStay() {
    if (KestrumContainer* g = kestrumGame(*this)) g->set("yazirushi_on", false);
  }
  // A retry within the visit deals at once; the first game waits for the arrow.
  void onDecide() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    // This flag is only read here. Anything but true, including a value never set, counts as the
    // first game and keeps the clip on frame 3.
    if (g->get("yazirushi_zumi_tsuujou") == Value(true)) {
      dealFromRetry(*g);
      gotoAndStop("stay");
      return;
    }
    g->set("yazirushi_on", true);
  }
};
RegisterClip<KestrumIntroArrow> regArrow("KESTRUM_INTRO_ARROW");

// Plays once from 2, deals at 31 and finishes its bobbing at 39. The stop there matters: a loop
// would pass 31 again and deal a second time.
class KestrumIntroArrowInner : public Clip {
 public:
  KestrumIntroArrowInner() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(39)
                                  .label("on", 2)
                                  .code(1, [](Clip& c) { c.gotoAndPlay("on"); })
                                  .at(31, &KestrumIntroArrowInner::onPointed)
                                  .stop(39);
    return t;
  }

 protected:
  // An arrow bobbing down towards the tray.
  void frameChanged() override {
    // Four frames up, four frames down: frames 8 to 11 draw at 0, frames 12 to 15 draw 8 lower.
    const double dy = (currentFrame() % 8) < 4 ? 0 : 8;
    setShapes({Shape::polygon({{-18, -30 + dy},
                               {18, -30 + dy},
                               {18, -10 + dy},
                               {30, -10 + dy},
                               {0, 14 + dy},
                               {-30, -10 + dy},
                               {-18, -10 + dy}},
                              art::kGold, art::kInk, 2)});
  }

 private:
  void onPointed() {
    if (KestrumContainer* g = kestrumGame(*this)) dealFromRetry(*g);
  }
};
RegisterClip<KestrumIntroArrowInner> regInner("KESTRUM_INTRO_ARROW_INNER");

}  // namespace

}  // namespace yt::kestrum
