// LISPET's panel: the frame's panel button carrying the picture of its item
// (LISPET_PANEL_PICTURE, the child `pic`) over its face.
#pragma once

#include "frame/panel_button.h"
#include "runtime/timeline.h"

namespace yt::lispet {

class LispetPanelButton : public frame::PanelButton {
 public:
  LispetPanelButton();
  static Timeline buildTimeline(const frame::GameParams& p);
};

}  // namespace yt::lispet
