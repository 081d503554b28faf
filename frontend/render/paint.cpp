/*
 * Applies a colour transform and a fade to a packed colour, channel by channel.
 */
#include "frontend/render/paint.h"

#include <algorithm>

namespace yt::render {

namespace {
double channel(Color c, int shift, double mul, double off) {
  // With a byte of 255, mul 0.5 and off 51, this gives 0.5 + 0.2 = 0.7.
  double v = double((c >> shift) & 0xFF) / 255.0 * mul + off / 255.0;
  return v > 0 ? std::min(v, 1.0) : 0.0;  // NaN as 0
}
}  // namespace

Rgba paintOf(Color c, const ColorTransform& ct, double alpha) {
  return {channel(c, 16, ct.rMul, ct.rOff), channel(c, 8, ct.gMul, ct.gOff),
          channel(c, 0, ct.bMul, ct.bOff), channel(c, 24, ct.aMul, ct.aOff) * alpha};
}

}  // namespace yt::render
