// LISPET's panel: the frame's panel button carrying the picture of its item
// (LISPET_PANEL_PICTURE, the child `pic`) over its face.
#pragma once

#include "frame/panel_button.h"
#include "runtime/timeline.h"

namespace yt::lispet {

// The class the LISPET tray places as its panels p1 … p6.
inline constexpr const char* kPicturePanelClass = "LISPET_PICTURE_PANEL";

class LispetPanelButton : public frame::PanelButton {
 public:
  LispetPanelButton();
  static Timeline buildTimeline(const frame::GameParams& p);
};

}  // namespace yt::lispet
