// The stage area whose look changed since the last drawn frame, so the
// window redraws only that. Clips report a change before they make it (where
// they were drawn) and the area is completed at drawing time (where they are
// now). Off unless the window turns it on: headless runs pay nothing.
#pragma once

#include <functional>
#include <vector>

#include "runtime/geometry.h"

namespace yt {
class Clip;
}

namespace yt::damage {

void setTracking(bool on);
bool tracking();
// Whether a clip that has only moved since it was last drawn still shows
// exactly as it was drawn: a bitmap copied to whole pixels that moved less
// than a pixel. Asked by the drawing side, which knows where it put what.
using ShowsAsDrawn = std::function<bool(const Clip&)>;

// The areas to redraw since the last call, in stage coordinates, within the
// stage and not overlapping; none when nothing that is drawn changed. Clears
// them. A clip that has only moved and `unchanged` says still shows as drawn
// is no damage, where it was nor where it is.
std::vector<Rect> take(const ShowsAsDrawn& unchanged = {});
// The next take() covers the whole stage (a new root, a lost window).
void everything();
// Called by a clip before a change to how it or its subtree is drawn: while
// tracking, where it is drawn now joins the area, and where it is drawn at
// the next take() joins it then.
void willChange(Clip& c);
// The same, before a change of the clip's position alone.
void willMove(Clip& c);

}  // namespace yt::damage
