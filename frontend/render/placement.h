// How the tree walk places a clip on the target: the alpha, colour
// transform and matrix it is drawn with, each the product of those of the
// clips above it and its own. One function makes each step, so that
// whatever asks later where a clip was drawn gets the very same numbers.
#pragma once

#include "runtime/geometry.h"

namespace yt {
class Clip;
}

namespace yt::render {

struct Placement {
  double alpha = 1;
  ColorTransform ct;
  Matrix toDevice;  // the clip's own coordinates to the target's pixels
};

// Where `c`, whose local matrix is `local`, is drawn under `parent`; false
// where it draws nothing: hidden, fully transparent, scaled to nothing or
// placed by numbers that are not finite.
bool place(const Placement& parent, const Clip& c, const Matrix& local, Placement& out);

}  // namespace yt::render
