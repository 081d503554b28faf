// The stage area whose look changed since the last drawn frame, so the
// window redraws only that. Clips report a change before they make it (where
// they were drawn) and the area is completed at drawing time (where they are
// now). Off unless the window turns it on: headless runs pay nothing.
#pragma once

#include <vector>

#include "runtime/geometry.h"

namespace yt {
class Clip;
}

namespace yt::damage {

void setTracking(bool on);
bool tracking();
// The areas to redraw since the last call, in stage coordinates, within the
// stage and not overlapping; none when nothing that is drawn changed. Clears
// them.
std::vector<Rect> take();
// The next take() covers the whole stage (a new root, a lost window).
void everything();
// Called by a clip before a change to how it or its subtree is drawn: while
// tracking, where it is drawn now joins the area, and where it is drawn at
// the next take() joins it then.
void willChange(Clip& c);

}  // namespace yt::damage
