// FOBREL_FINALE_STEP (`wing`, in each winged head): the wings of the
// finale. They rest folded; "big" spreads their halves `w1` and `w2`, the
// scissors play "cong", and at frame 15 the tray's roll-call begins. They
// do not register for stop-all.
#include <algorithm>
#include <cmath>

#include "games/fobrel/fobrel_art.h"
#include "games/fobrel/fobrel_container.h"
#include "runtime/library.h"

namespace yt::fobrel {

namespace {

class FinaleStep : public Clip {
 public:
  FinaleStep() : Clip(timeline()) { setMouseEnabled(false); }

  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(15)
                                  .stops({1, 15})
                                  .label("big", 2)
                                  .child("FOBREL_WING_HALF", "w1", 1, 15, Transform::at(-30, 0))
                                  .child("FOBREL_WING_HALF", "w2", 1, 15, Transform::at(30, 0))
                                  .at(2, &FinaleStep::onSpread)
                                  .at(7, &FinaleStep::onFlourish)
                                  .at(15, &FinaleStep::onRollCall);
    return t;
  }

 protected:
  void onSpread() {
    if (!gameOrStop(*this)) return;
    for (const char* half : {"w1", "w2"}) {
      if (Clip* w = child(half)) w->gotoAndPlay("big");
    }
  }

  void onFlourish() {
    if (!gameOrStop(*this)) return;
    if (Clip* scissors = parent() ? parent()->child("hasami") : nullptr)
      scissors->gotoAndPlay("cong");
  }

  void onRollCall() {
    FobrelContainer* g = gameOrStop(*this);
    if (!g) return;
    if (Clip* tray = g->child("panel")) tray->gotoAndPlay("finish");
  }
};

// One half of the wings: folded, or spread and flapping ("big").
class WingHalf : public Clip {
 public:
  WingHalf() : Clip(timeline()) {
    setMouseEnabled(false);
    setScale(0.3);
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(30)
                                  .stop(1)
                                  .label("big", 2)
                                  .at(1, &WingHalf::onFirstFrame)
                                  .code(30, [](Clip& c) { c.gotoAndPlay(10); });  // keeps flapping
    return t;
  }

 protected:
  // Drawn once it knows its side: `w1` is the left half.
  void onFirstFrame() {
    const double side = name() == "w1" ? -1 : 1;
    setShapes({Shape::polygon(
                   {{0, 0}, {side * 60, -40}, {side * 70, -6}, {side * 56, 18}, {side * 20, 14}},
                   art::kWhite, art::kInk, 2),
               Shape::line({{side * 12, 4}, {side * 54, -20}}, art::kSteel, 2)});
  }

  void frameChanged() override {
    const int f = currentFrame();
    double spread = f == 1 ? 0.3 : art::progress(f, 2, 9);
    double flap = f >= 10 ? 0.15 * std::sin((f - 10) * 0.6) : 0;
    setScale(std::max(spread, 0.3) + flap);
  }
};

RegisterClip<FinaleStep> reg("FOBREL_FINALE_STEP");
RegisterClip<WingHalf> regHalf("FOBREL_WING_HALF");

}  // namespace

}  // namespace yt::fobrel
