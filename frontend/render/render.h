// Draws the clip tree with cairo and pango: the window and the headless
// snapshot share this, so what a test sees is what a player sees.
#pragma once

#include <string>
#include <vector>

#include "runtime/geometry.h"

typedef struct _cairo cairo_t;

namespace yt {
class Clip;
}

namespace yt::render {

class ShownCopies;

// The fonts text is set in: a Latin face first, a Japanese one to fall back to.
inline constexpr const char* kFontFamily = "DejaVu Sans, IPAGothic";

// How a clip's own drawing reaches the target. Exact: its vectors are
// rasterized every time (snapshots). Cached: a bitmap of it kept from frame
// to frame is painted under its placement where that looks the same within
// resampling (the window); the bitmaps are made for the scale of `cr`'s
// user space, a window's pixels per stage unit.
enum class Look { Exact, Cached };

// Draws `root` and its subtree in depth order onto `cr`, whose user space is
// the stage (480x800).
void drawTree(cairo_t* cr, const Clip& root, Look look = Look::Exact);

// Paints the stage area (0,0)-(480,800) of `cr`'s user space white, clips to
// it and draws the stage's root on it, if there is one. With `shown`, the
// target's record of what it shows (cached look only) is kept up to date.
void drawStage(cairo_t* cr, Look look = Look::Exact, ShownCopies* shown = nullptr);

// Redraws only the given areas of the stage (stage coordinates): what lies
// outside them on `cr`'s target is left as it was.
void drawStageAreas(cairo_t* cr, const std::vector<Rect>& areas, Look look = Look::Exact,
                    ShownCopies* shown = nullptr);

// Draws the stage's current frame into a PNG file of the stage's size.
bool snapshotPng(const std::string& file, std::string& why);

}  // namespace yt::render
