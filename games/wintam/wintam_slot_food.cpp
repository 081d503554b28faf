// WINTAM_SLOT_FOOD `all.p4`: the food (cap 2). It has no reaction of its
// own: its entry brings the ingredients, and its level rises only through
// the father's stew.
#include "games/wintam/wintam_art.h"
#include "games/wintam/wintam_container.h"
#include "games/wintam/wintam_slot.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

class FoodSlot : public Slot {
 public:
  FoodSlot() : Slot(timeline(), 14, {}) { art::caption(*this, "Stew", 0, 8, 80, art::kInk, 11); }

  static const Timeline& timeline() {
    static const Timeline t = base(16)
                                  .child("WINTAM_HIDDEN_FOOD", "hidden", 1, 16)
                                  .child("WINTAM_STEW_POT", "p", 3, 16)
                                  .at(1, &FoodSlot::onItemStart)
                                  .at(14, &FoodSlot::onIngredients)
                                  .at(16, &FoodSlot::onExhausted);
    return t;
  }

 private:
  void onIngredients() {
    auto* g = wintamGame(*this);
    if (!g) return;
    g->setFlag("shokuzai", 1);
    handOnAndStop();
  }
};

RegisterClip<FoodSlot> reg("WINTAM_SLOT_FOOD");

}  // namespace

}  // namespace yt::wintam
