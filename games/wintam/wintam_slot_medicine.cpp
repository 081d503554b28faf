// WINTAM_SLOT_MEDICINE `all.p3`: the medicine table (cap 6). Every reaction
// raises the level and brings the next remedy: herbs, powder, capsule, two
// plain stages and at last the doctor.
#include "games/wintam/wintam_art.h"
#include "games/wintam/wintam_container.h"
#include "games/wintam/wintam_slot.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

class MedicineSlot : public Slot {
 public:
  // The last frame of each window must stay equal to a hand-on frame in the timeline, or the hop
  // and the turn drift apart. Reaction n covers 14 + 7(n - 1) to 20 + 7(n - 1), so the fifth runs
  // from 42 to 48.
  MedicineSlot() : Slot(timeline(), 13, {{14, 20}, {21, 27}, {28, 34}, {35, 41}, {42, 48}}) {
    using namespace art;
    // Both bars of the cross centre on (0, 45), the middle of the box that spans y 30 to 60, so
    // the three shapes have to move together.
    setShapes({Shape::rect({-34, 0, 6, 100}, kDarkWood), Shape::rect({28, 0, 6, 100}, kDarkWood),
               Shape::roundRect({-44, -6, 88, 10}, 3, kWood, kInk, 1.5),
               Shape::roundRect({-26, 30, 52, 30}, 4, rgb(0xffffff), kMedicine, 2),
               Shape::rect({-4, 36, 8, 18}, kFever), Shape::rect({-9, 41, 18, 8}, kFever)});
    caption(*this, "Medicine", 0, -58, 100);
  }

  static const Timeline& timeline() {
    // The six `p` spans join without gap or overlap, so the name finds one remedy at a time from
    // frame 3 on. Each remedy changes on the third frame of its reaction: 16 for the one that
    // starts at 14, 44 for the one that starts at 42. A further level needs its own window, `p`
    // span, LEVELUP and hand-on frame, and the exhausted frame and the frame count must then move
    // behind them.
    static const Timeline t = base(50)
                                  .child("WINTAM_HIDDEN_MEDICINE", "hidden", 1, 50)
                                  .child("WINTAM_MEDICINE_HERBS", "p", 3, 15)
                                  .child("WINTAM_MEDICINE_POWDER", "p", 16, 22)
                                  .child("WINTAM_MEDICINE_CAPSULE", "p", 23, 29)
                                  .child("WINTAM_MEDICINE_STAGE4", "p", 30, 36)
                                  .child("WINTAM_MEDICINE_STAGE5", "p", 37, 43)
                                  .child("WINTAM_MEDICINE_DOCTOR", "p", 44, 50)
                                  .child("LEVELUP", "m3", 16, 16, Transform::at(0, -40))
                                  .child("LEVELUP", "m3", 23, 23, Transform::at(0, -40))
                                  .child("LEVELUP", "m3", 30, 30, Transform::at(0, -40))
                                  .child("LEVELUP", "m3", 37, 37, Transform::at(0, -40))
                                  .child("LEVELUP", "m3", 44, 44, Transform::at(0, -40))
                                  .at(1, &MedicineSlot::onItemStart)
                                  .at(13, &MedicineSlot::handOnAndStop)
                                  .at(20, &MedicineSlot::handOnAndStop)
                                  .at(27, &MedicineSlot::handOnAndStop)
                                  .at(34, &MedicineSlot::handOnAndStop)
                                  .at(41, &MedicineSlot::handOnAndStop)
                                  .at(48, &MedicineSlot::handOnAndStop)
                                  .at(50, &MedicineSlot::onExhausted);
    return t;
  }
};

RegisterClip<MedicineSlot> reg("WINTAM_SLOT_MEDICINE");

}  // namespace

}  // namespace yt::wintam
