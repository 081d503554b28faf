/*
 * Colours are packed into 32 bits with alpha in the top byte, and tweens are plain functions of a
 * frame number, so no state is kept between calls.
 */
#include "runtime/art.h"

#include <algorithm>
#include <cmath>

namespace yt::art {

Color withAlpha(Color c, double a) {
  // The cast drops the fraction, so 0.5 is added to round: 0.55 gives 140.25, then 140.
  auto alpha = static_cast<uint32_t>(std::clamp(a, 0.0, 1.0) * 255.0 + 0.5);
  return (alpha << 24) | (c & 0x00FFFFFFu);
}

Color mix(Color a, Color b, double k) {
  k = std::clamp(k, 0.0, 1.0);
  auto ch = [&](int shift) {
    double va = (a >> shift) & 0xFF, vb = (b >> shift) & 0xFF;
    // Worked in doubles because `vb - va` may be negative.
    return static_cast<uint32_t>(va + (vb - va) * k + 0.5) << shift;
  };
  return ch(24) | ch(16) | ch(8) | ch(0);
}

void add(std::vector<Shape>& out, const std::vector<Shape>& more) {
  out.insert(out.end(), more.begin(), more.end());
}

double progress(int frame, int first, int last) {
  if (last <= first) return frame >= last ? 1.0 : 0.0;
  // Frame 7 of 4..10 gives 3 / 6 = 0.5.
  return std::clamp((frame - first) / double(last - first), 0.0, 1.0);
}

double lerp(double a, double b, double k) { return a + (b - a) * k; }
Point lerp(Point a, Point b, double k) { return {lerp(a.x, b.x, k), lerp(a.y, b.y, k)}; }

Shape star(double cx, double cy, double outer, double inner, int points, Color fill, Color stroke,
           double strokeWidth, double turn) {
  std::vector<Point> p;
  for (int i = 0; i < points * 2; ++i) {
    double r = i % 2 == 0 ? outer : inner;
    // Five points give ten corners, 36 degrees apart.
    double a = -M_PI / 2 + turn + i * M_PI / points;
    p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return Shape::polygon(std::move(p), fill, stroke, strokeWidth);
}

}  // namespace yt::art
