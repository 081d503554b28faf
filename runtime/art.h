// Drawing helpers the games' art shares: colour arithmetic, simple tweens
// over a clip's frames and figure builders that know no game's palette.
#pragma once

#include <vector>

#include "runtime/geometry.h"
#include "runtime/shape.h"

namespace yt::art {

// The colour with its alpha replaced by `a` (0 … 1, clamped).
Color withAlpha(Color c, double a);
// From a to b by k (clamped to 0 … 1), channel by channel, alpha included.
Color mix(Color a, Color b, double k);

// Appends `more` to `out`.
void add(std::vector<Shape>& out, const std::vector<Shape>& more);

// Frames `first`..`last` as a 0..1 progress for `frame` (clamped); when
// `last` is not after `first`, 1 from `last` on and 0 before.
double progress(int frame, int first, int last);
// From a to b by k; k is not clamped.
double lerp(double a, double b, double k);
Point lerp(Point a, Point b, double k);

// A star of `points` tips centred at cx, cy: tips at `outer`, notches at
// `inner`, the first tip straight up and then turned by `turn` radians.
Shape star(double cx, double cy, double outer, double inner, int points, Color fill, Color stroke,
           double strokeWidth, double turn = 0);

}  // namespace yt::art
