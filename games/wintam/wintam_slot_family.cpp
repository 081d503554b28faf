// WINTAM_SLOT_FAMILY `all.p1`: the family (cap 3). The father enters; his
// first reaction brings the first child, the second the second child. The
// father `p` is the stage clip of every level.
#include "games/wintam/wintam_art.h"
#include "games/wintam/wintam_container.h"
#include "games/wintam/wintam_slot.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

class FamilySlot : public Slot {
 public:
  FamilySlot() : Slot(timeline(), 14, {{15, 21}, {22, 28}}) {
    art::caption(*this, "Family", 0, -124, 110);
  }

  static const Timeline& timeline() {
    static const Timeline t = base(30)
                                  .child("WINTAM_FATHER", "p", 3, 30)
                                  .child("WINTAM_CHILD_1", "c1", 15, 30, Transform::at(-48, 0))
                                  .child("WINTAM_CHILD_2", "c2", 22, 30, Transform::at(48, 0))
                                  .child("LEVELUP", "m1", 18, 18, Transform::at(-48, -40))
                                  .child("LEVELUP", "m1", 25, 25, Transform::at(48, -40))
                                  .at(1, &FamilySlot::onItemStart)
                                  .at(14, &FamilySlot::handOnAndStop)
                                  .at(21, &FamilySlot::onFirstChild)
                                  .at(28, &FamilySlot::onSecondChild)
                                  .at(30, &FamilySlot::onExhausted);
    return t;
  }

 protected:
  // A child who arrives walks in from the side.
  void frameChanged() override {
    Slot::frameChanged();
    int f = currentFrame();
    if (Clip* c1 = child("c1"); c1 && f <= 21) c1->setAlpha(art::progress(f, 15, 20));
    if (Clip* c2 = child("c2"); c2 && f <= 28) c2->setAlpha(art::progress(f, 22, 27));
  }

 private:
  void onFirstChild() {
    auto* g = wintamGame(*this);
    if (!g) return;
    g->setFlag("child1", 1);
    handOnAndStop();
  }

  void onSecondChild() {
    auto* g = wintamGame(*this);
    if (!g) return;
    g->setFlag("child2", 1);
    handOnAndStop();
  }
};

RegisterClip<FamilySlot> reg("WINTAM_SLOT_FAMILY");

}  // namespace

}  // namespace yt::wintam
