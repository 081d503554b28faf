#include "games/lispet/lispet_panel_button.h"

#include "frame/layout.h"
#include "frame/timeline_cache.h"
#include "games/lispet/lispet_params.h"
#include "runtime/library.h"

namespace yt::lispet {

namespace {
RegisterClip<LispetPanelButton> reg(kPicturePanelClass);
}  // namespace

LispetPanelButton::LispetPanelButton()
    : PanelButton(lispetParams(), frame::cachedTimeline(lispetParams(), kPicturePanelClass,
                                                        &LispetPanelButton::buildTimeline)) {
  // The picture is placed by the timeline before the face is built; it is
  // drawn above the face.
  if (Clip* pic = child("pic")) addChild(pic->shared_from_this());
}

Timeline LispetPanelButton::buildTimeline(const frame::GameParams& p) {
  Timeline t = PanelButton::buildTimeline(p);
  Rect box = frame::layout::panelBox(p.panels);
  const bool tall = box.h > 90;
  t.child("LISPET_PANEL_PICTURE", "pic", 1, t.totalFrames(),
          Transform::at(box.w / 2, tall ? box.h * 0.48 : box.h * 0.5));
  return t;
}

}  // namespace yt::lispet
