// WINTAM_SLOT_FIREPLACE `all.p6`: the fireplace (cap 4). Each reaction
// builds the fire up; the third one lights it fully (`danro_ok`).
#include "games/wintam/wintam_art.h"
#include "games/wintam/wintam_container.h"
#include "games/wintam/wintam_slot.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

class FireplaceSlot : public Slot {
 public:
  // Slot uses these windows for the entry's fade and the reaction hop, so they must match the
  // timeline below: the entry ends at 13, and the three reactions of seven frames end at 20, 27
  // and 34, the frames that hand the turn on.
  FireplaceSlot() : Slot(timeline(), 13, {{14, 20}, {21, 27}, {28, 34}}) {
    using namespace art;
    setShapes({Shape::rect({-60, -70, 120, 140}, kStone, kInk, 2),
               Shape::rect({-68, -78, 136, 12}, rgb(0x7f7a73), kInk, 1.5),
               Shape::roundRect({-40, -30, 80, 100}, 30, rgb(0x2a1c16)),
               Shape::rect({-40, 20, 80, 50}, rgb(0x2a1c16)),
               Shape::roundRect({-30, 52, 60, 10}, 4, kDarkWood),
               Shape::roundRect({-24, 44, 48, 9}, 4, kWood)});
    caption(*this, "Fireplace", 0, 74, 110, kWhite);
  }

  static const Timeline& timeline() {
    // The fire loops pile up, since each one lasts to frame 36 once it appears, while the `p`
    // stages replace one another without a gap, so from frame 3 on a single `p` stands for the
    // current level. A stage changes in the middle of its reaction, together with a one-frame
    // LEVELUP: the reaction from 14 to 20 changes at 17. The second reaction brings stage 3 at 24
    // but adds no loop.
    static const Timeline t = base(36)
                                  .child("WINTAM_FIRE_LOOP_A", "fireA", 3, 36, Transform::at(0, 44))
                                  .child("WINTAM_FIRE_LOOP_B", "fireB", 17, 36,
                                         Transform::at(0, 44))
                                  .child("WINTAM_FIRE_LOOP_C", "fireC", 31, 36,
                                         Transform::at(0, 44))
                                  .child("WINTAM_FIRE_STAGE1", "p", 3, 16)
                                  .child("WINTAM_FIRE_STAGE2", "p", 17, 23)
                                  .child("WINTAM_FIRE_STAGE3", "p", 24, 30)
                                  .child("WINTAM_FIRE_STAGE4", "p", 31, 36)
                                  .child("LEVELUP", "m6", 17, 17, Transform::at(0, -40))
                                  .child("LEVELUP", "m6", 24, 24, Transform::at(0, -40))
                                  .child("LEVELUP", "m6", 31, 31, Transform::at(0, -40))
                                  .at(1, &FireplaceSlot::onItemStart)
                                  .at(13, &FireplaceSlot::handOnAndStop)
                                  .at(20, &FireplaceSlot::handOnAndStop)
                                  .at(27, &FireplaceSlot::handOnAndStop)
                                  .at(34, &FireplaceSlot::onFullyLit)
                                  .at(36, &FireplaceSlot::onExhausted);
    return t;
  }

 private:
  // The flag is set before the turn is handed on, so whatever runs next already finds it. Without
  // a game neither step happens.
  void onFullyLit() {
    auto* g = wintamGame(*this);
    if (!g) return;
    g->setFlag("danro_ok", 1);
    handOnAndStop();
  }
};

RegisterClip<FireplaceSlot> reg("WINTAM_SLOT_FIREPLACE");

}  // namespace

}  // namespace yt::wintam
