#include "games/wintam/wintam_slot.h"

#include <cmath>

#include "games/wintam/wintam_art.h"
#include "games/wintam/wintam_container.h"

namespace yt::wintam {

Slot::Slot(const Timeline& t, int entryEnd, std::vector<std::pair<int, int>> reactions)
    : SceneItem(t), entryEnd_(entryEnd), reactions_(std::move(reactions)) {
  setVisible(false);
}

Timeline Slot::base(int frames) {
  Timeline tl;
  tl.frames(frames).label("stay", 2).stop(2).label("on", 3);
  return tl;
}

void Slot::onExhausted() {
  auto* g = wintamGame(*this);
  if (!g) return;
  g->setFlag("skip1", 1);
  handOnAndRest();
}

void Slot::onUnregisteredStart() { gotoAndStop("stay"); }

// Unseen before the entry; the entry grows and fades in; a reaction gives
// the item a little hop so the player sees which item reacts.
void Slot::frameChanged() {
  int f = currentFrame();
  setVisible(f >= 3);
  if (f < 3) return;
  if (f <= entryEnd_) {
    double k = art::progress(f, 3, entryEnd_ - 2);
    setAlpha(k);
    setScale(0.6 + 0.4 * k);
    return;
  }
  setAlpha(1);
  for (const auto& [first, last] : reactions_) {
    if (f >= first && f <= last) {
      double k = art::progress(f, first, last);
      setScaleX(1 + 0.08 * std::sin(k * 3.14159));
      setScaleY(1 + 0.16 * std::sin(k * 3.14159));
      return;
    }
  }
  setScale(1);
}

}  // namespace yt::wintam
