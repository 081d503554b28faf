// WINTAM_SLOT_BED `all.p2`: the bed (cap 5). Its first reaction raises the
// level here; the next three are single frames that move the patient on
// (snug, "kani", in bed), and the patient's new state carries the level
// marker and ends the step.
#include "games/wintam/wintam_art.h"
#include "games/wintam/wintam_container.h"
#include "games/wintam/wintam_slot.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

class BedSlot : public Slot {
 public:
  BedSlot() : Slot(timeline(), 15, {{16, 22}}) {
    using namespace art;
    setShapes({Shape::rect({-92, 0, 8, 70}, kDarkWood), Shape::rect({84, 0, 8, 70}, kDarkWood),
               Shape::roundRect({-104, -70, 16, 110}, 6, kBed, kInk, 1.5),
               Shape::roundRect({90, -34, 14, 74}, 6, kBed, kInk, 1.5),
               Shape::rect({-90, 10, 182, 16}, kBed, kInk, 1.5),
               Shape::roundRect({-90, -10, 182, 22}, 8, rgb(0xf7f3ea), kInk, 1.5)});
    caption(*this, "Bed", 0, 10, 80, kWhite);
  }

  static const Timeline& timeline() {
    static const Timeline t = base(27)
                                  .child("WINTAM_BED_BLANKET", "p", 3, 18)
                                  .child("WINTAM_BED_PILLOW", "p", 19, 24)
                                  .child("WINTAM_BED_STAGE5", "p", 25, 27)
                                  .child("LEVELUP", "m2", 19, 19, Transform::at(60, -30))
                                  .at(1, &BedSlot::onItemStart)
                                  .at(15, &BedSlot::handOnAndStop)
                                  .at(22, &BedSlot::handOnAndStop)
                                  .at(23, &BedSlot::onSnug)
                                  .at(24, &BedSlot::onKani)
                                  .at(25, &BedSlot::onInBed)
                                  .at(27, &BedSlot::onExhausted);
    return t;
  }

 private:
  // These steps end in the patient's new state, which hands the turn on.
  void moveArea(const char* state) {
    stop();
    auto* g = wintamGame(*this);
    if (!g) return;
    if (Clip* area = g->area()) area->gotoAndStop(state);
  }
  void onSnug() { moveArea("hukahuka"); }
  void onKani() { moveArea("kani"); }
  void onInBed() {
    moveArea("bed");
    if (auto* g = wintamGame(*this)) g->setFlag("bed", 1);
  }
};

RegisterClip<BedSlot> reg("WINTAM_SLOT_BED");

}  // namespace

}  // namespace yt::wintam
