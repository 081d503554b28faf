// WINTAM_SLOT_ICE_PACK `all.p5`: the ice pack (cap 2), a cool box on the
// floor. One reaction brings the ice pack itself. This slot does not
// register for stop-all.
#include "games/wintam/wintam_art.h"
#include "games/wintam/wintam_slot.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

class IcePackSlot : public Slot {
 public:
  IcePackSlot() : Slot(timeline(), 14, {{15, 21}}) {
    using namespace art;
    setShapes({Shape::roundRect({-34, -26, 68, 30}, 6, rgb(0xdff3fb), kIce, 2.5),
               Shape::rect({-34, -26, 68, 8}, kIce)});
    caption(*this, "Ice pack", 0, 6, 90, kInk, 11);
  }

  static const Timeline& timeline() {
    static const Timeline t = base(23)
                                  .child("WINTAM_ICE_PACK_STAGE1", "p", 3, 17)
                                  .child("WINTAM_ICE_PACK", "p", 18, 23)
                                  .child("LEVELUP", "m5", 18, 18, Transform::at(0, -40))
                                  .at(1, &IcePackSlot::onUnregisteredStart)
                                  .at(14, &IcePackSlot::handOnAndStop)
                                  .at(21, &IcePackSlot::handOnAndStop)
                                  .at(23, &IcePackSlot::onExhausted);
    return t;
  }
};

RegisterClip<IcePackSlot> reg("WINTAM_SLOT_ICE_PACK");

}  // namespace

}  // namespace yt::wintam
