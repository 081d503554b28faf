/*
 * Measures what a shape covers, half its stroke width included: rectangles are hit through that
 * outer box, ellipses through their equation, and point lists through ray crossing and distance to
 * their segments.
 */
#include "runtime/shape.h"

#include <cmath>

namespace yt {

namespace {

double distToSegment(Point p, Point a, Point b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double len2 = dx * dx + dy * dy;
  // A segment whose ends coincide has no length; t = 0 then measures to that point instead of
  // dividing by zero.
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  double qx = a.x + t * dx - p.x, qy = a.y + t * dy - p.y;
  return std::sqrt(qx * qx + qy * qy);
}

bool insidePolygon(Point p, const std::vector<Point>& pts) {
  bool in = false;
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    const Point& a = pts[i];
    const Point& b = pts[j];
    // Counts edges crossed by a ray towards larger x, odd meaning inside. The first test also
    // skips horizontal edges, which would make the divisor zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

}  // namespace

Rect Shape::bounds() const {
  Rect r;
  if (kind == Kind::Polygon || kind == Kind::Line) {
    if (points.empty()) return {};
    double l = points[0].x, t = points[0].y, rr = l, bb = t;
    for (auto& q : points) {
      l = std::min(l, q.x), t = std::min(t, q.y), rr = std::max(rr, q.x), bb = std::max(bb, q.y);
    }
    r = {l, t, rr - l, bb - t};
  } else {
    r = box;
  }
  double h = strokeWidth / 2;
  return {r.x - h, r.y - h, r.w + 2 * h, r.h + 2 * h};
}

bool Shape::hits(Point p) const {
  switch (kind) {
    case Kind::Rect:
    case Kind::RoundRect:
      return bounds().contains(p);
    case Kind::Ellipse: {
      double h = strokeWidth / 2;
      double rx = box.w / 2 + h, ry = box.h / 2 + h;
      if (rx <= 0 || ry <= 0) return false;
      double dx = (p.x - (box.x + box.w / 2)) / rx, dy = (p.y - (box.y + box.h / 2)) / ry;
      return dx * dx + dy * dy <= 1;
    }
    case Kind::Polygon:
      if (points.size() >= 3 && insidePolygon(p, points)) return true;
      [[fallthrough]];
    case Kind::Line:
      for (size_t i = 1; i < points.size(); ++i) {
        // Thin lines get a reach of at least 1 on each side, so a stroke 0.5 wide can still be
        // hit.
        if (distToSegment(p, points[i - 1], points[i]) <= std::max(strokeWidth / 2, 1.0))
          return true;
      }
      return false;
  }
  return false;
}

}  // namespace yt
