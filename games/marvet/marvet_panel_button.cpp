#include "games/marvet/marvet_panel_button.h"

#include "frame/layout.h"
#include "frame/timeline_cache.h"
#include "games/marvet/marvet_params.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {
RegisterClip<MarvetPanelButton> reg(kPicturePanelClass);
}  // namespace

MarvetPanelButton::MarvetPanelButton()
    : PanelButton(marvetParams(), frame::cachedTimeline(marvetParams(), kPicturePanelClass,
                                                        &MarvetPanelButton::buildTimeline)) {
  // The picture is placed by the timeline before the face is built; it is
  // drawn above the face.
  if (Clip* pic = child("pic")) addChild(pic->shared_from_this());
}

Timeline MarvetPanelButton::buildTimeline(const frame::GameParams& p) {
  Timeline t = PanelButton::buildTimeline(p);
  Rect box = frame::layout::panelBox(p.panels);
  t.child("MARVET_PANEL_PICTURE", "pic", 1, t.totalFrames(), Transform::at(box.w / 2, box.h * 0.5));
  return t;
}

}  // namespace yt::marvet
