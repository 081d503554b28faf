// MARVET's panel: the frame's panel button carrying the picture of its item
// (MARVET_PANEL_PICTURE, the child `pic`) over its face.
#pragma once

#include "frame/panel_button.h"
#include "runtime/timeline.h"

namespace yt::marvet {

// The class the MARVET tray places as its panels p1 … p10.
inline constexpr const char* kPicturePanelClass = "MARVET_PICTURE_PANEL";

class MarvetPanelButton : public frame::PanelButton {
 public:
  MarvetPanelButton();
  static Timeline buildTimeline(const frame::GameParams& p);
};

}  // namespace yt::marvet
