/*
 * Keeps the bar's width and colour and rebuilds its shapes on a change, clamping negative widths
 * to an empty bar.
 */
#include "games/wintam/wintam_hp_bar.h"

#include "games/wintam/wintam_art.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {
RegisterClip<HpBar> reg("WINTAM_HP_BAR");
}  // namespace

HpBar::HpBar() : colour_(art::kBarRed) {
  setMouseEnabled(false);
  redraw();
}

void HpBar::setWidth(double w) {
  width_ = w < 0 ? 0 : w;
  redraw();
}

void HpBar::setColour(Color c) {
  // The meter sets a colour on every frame change, so an unchanged one skips the redraw.
  if (c == colour_) return;
  colour_ = c;
  redraw();
}

void HpBar::redraw() {
  if (width_ <= 0) {
    setShapes({});
    return;
  }
  setShapes({Shape::rect({0, 0, width_, kHeight}, colour_),
             Shape::rect({0, 0, width_, kHeight * 0.35}, art::withAlpha(art::kWhite, 0.35))});
}

}  // namespace yt::wintam
