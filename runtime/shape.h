// Vector shapes a clip draws; the renderer and the hit test both read them.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/geometry.h"

namespace yt {

// 0xAARRGGBB; alpha 0 means "no fill" / "no stroke".
using Color = uint32_t;
constexpr Color rgb(uint32_t rrggbb) { return 0xFF000000u | rrggbb; }

struct Shape {
  enum class Kind { Rect, RoundRect, Ellipse, Polygon, Line };
  Kind kind = Kind::Rect;
  Rect box;                   // rectangle, rounded rectangle, ellipse
  double radius = 0;          // rounded rectangle
  std::vector<Point> points;  // polygon (closed) or line (open)
  Color fill = 0;
  Color stroke = 0;
  double strokeWidth = 0;

  static Shape rect(Rect r, Color fill, Color stroke = 0, double sw = 0) {
    return {Kind::Rect, r, 0, {}, fill, stroke, sw};
  }
  static Shape roundRect(Rect r, double radius, Color fill, Color stroke = 0, double sw = 0) {
    return {Kind::RoundRect, r, radius, {}, fill, stroke, sw};
  }
  static Shape ellipse(Rect r, Color fill, Color stroke = 0, double sw = 0) {
    return {Kind::Ellipse, r, 0, {}, fill, stroke, sw};
  }
  static Shape circle(double cx, double cy, double rad, Color fill, Color stroke = 0,
                      double sw = 0) {
    return ellipse({cx - rad, cy - rad, 2 * rad, 2 * rad}, fill, stroke, sw);
  }
  static Shape polygon(std::vector<Point> pts, Color fill, Color stroke = 0, double sw = 0) {
    return {Kind::Polygon, {}, 0, std::move(pts), fill, stroke, sw};
  }
  static Shape line(std::vector<Point> pts, Color stroke, double sw) {
    return {Kind::Line, {}, 0, std::move(pts), 0, stroke, sw};
  }

  bool operator==(const Shape&) const = default;
  Rect bounds() const;
  // Whether the point (in the shape's own coordinates) lies on what is drawn.
  bool hits(Point p) const;
};

}  // namespace yt
