// What a clip draws itself, below its children: its shapes, then its text.
// The tree walk draws them straight onto the target or through a cached
// bitmap of them.
#pragma once

#include "runtime/geometry.h"
#include "runtime/shape.h"
#include "runtime/text_field.h"

typedef struct _cairo cairo_t;

namespace yt {
class Clip;
class TextField;
}  // namespace yt

namespace yt::render {

// Each in the context's user space (the clip's own coordinates), colours
// through `ct` and faded by `alpha`.
void drawShape(cairo_t* cr, const Shape& s, const ColorTransform& ct, double alpha);
void drawText(cairo_t* cr, const TextField& t, const ColorTransform& ct, double alpha);
// All of the clip's shapes, then its text.
void drawOwn(cairo_t* cr, const Clip& c, const ColorTransform& ct, double alpha);

// A box in the clip's own coordinates holding every pixel its own drawing
// inks (strokes and laid-out text included); empty when it inks nothing or
// the box cannot be told.
Rect ownInkBox(const Clip& c);

// Whether two parts of the clip's own drawing overlap, so that fading them
// as one layer differs from fading each on its own.
bool ownPartsOverlap(const Clip& c);

// A rough cost of drawing the clip's own vectors, in plain filled rectangles.
int ownDrawingCost(const Clip& c);

}  // namespace yt::render
