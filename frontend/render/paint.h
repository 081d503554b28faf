// Colours as drawn: a shape's or a text's colour after the colour transform
// and the alpha composed down the tree.
#pragma once

#include "runtime/geometry.h"
#include "runtime/shape.h"

namespace yt::render {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 0;
};

// Each channel c' = c * mult + offset / 255, clamped to [0, 1]; the result's
// alpha is then multiplied by `alpha`.
Rgba paintOf(Color c, const ColorTransform& ct, double alpha);

}  // namespace yt::render
