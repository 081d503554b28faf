/*
 * Computes colours one 8-bit channel at a time, and builds emblems as lists of shapes scaled from
 * a centre and a radius.
 */
#include "app/look.h"

#include <algorithm>
#include <cmath>

namespace yt::app {

namespace {
uint32_t channel(Color c, int shift) { return (c >> shift) & 0xFF; }
// Rounds before clamping, so a factor above 1 saturates at 255 instead of spilling into the next
// channel.
uint32_t clampByte(double v) { return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L)); }

// Corners are spread evenly round a circle from startDeg; y grows downwards, so -90 puts the first
// one at the top.
std::vector<Point> regular(int corners, double cx, double cy, double r, double startDeg) {
  std::vector<Point> pts;
  for (int i = 0; i < corners; ++i) {
    double a = (startDeg + 360.0 * i / corners) * M_PI / 180.0;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return pts;
}
}  // namespace

Color shade(Color c, double k) {
  // With k = 0.62 a channel of 229 becomes 141.98, stored as 142.
  return (c & 0xFF000000u) | clampByte(channel(c, 16) * k) << 16 |
         clampByte(channel(c, 8) * k) << 8 | clampByte(channel(c, 0) * k);
}

Color tint(Color c, double k) {
  // Moves v the fraction k of its distance to 255: 100 at 0.5 gives 177.5, stored as 178.
  auto mix = [k](uint32_t v) { return clampByte(v + (255.0 - v) * k); };
  return (c & 0xFF000000u) | mix(channel(c, 16)) << 16 | mix(channel(c, 8)) << 8 |
         mix(channel(c, 0));
}

std::vector<Shape> emblemShapes(Emblem e, double cx, double cy, double r, Color fill) {
  switch (e) {
    case Emblem::Circle:
      return {Shape::circle(cx, cy, r, fill)};
    case Emblem::Ring:
      return {Shape::circle(cx, cy, r * 0.8, 0, fill, r * 0.4)};
    case Emblem::Triangle:
      // Lowered and enlarged to look centred: the tip lies 0.9 r above cy and the base 0.675 r
      // below.
      return {Shape::polygon(regular(3, cx, cy + r * 0.15, r * 1.05, -90), fill)};
    case Emblem::Diamond:
      return {Shape::polygon(regular(4, cx, cy, r, -90), fill)};
    case Emblem::Hexagon:
      return {Shape::polygon(regular(6, cx, cy, r, 0), fill)};
    case Emblem::Square:
      return {Shape::roundRect({cx - r * 0.8, cy - r * 0.8, r * 1.6, r * 1.6}, r * 0.2, fill)};
    case Emblem::Cross: {
      double t = r * 0.36;
      return {Shape::rect({cx - t, cy - r, 2 * t, 2 * r}, fill),
              Shape::rect({cx - r, cy - t, 2 * r, 2 * t}, fill)};
    }
    case Emblem::Star: {
      std::vector<Point> pts;
      for (int i = 0; i < 10; ++i) {
        // Even points are tips and odd ones notches, 36 degrees apart.
        double rad = i % 2 == 0 ? r : r * 0.45;
        double a = (-90 + 36.0 * i) * M_PI / 180.0;
        pts.push_back({cx + rad * std::cos(a), cy + rad * std::sin(a)});
      }
      return {Shape::polygon(pts, fill)};
    }
  }
  return {};
}

}  // namespace yt::app
