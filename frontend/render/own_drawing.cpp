/*
 * Draws a clip's shapes and text with cairo and Pango, and measures the same drawing without
 * painting it. Both sides share the tests fills, strokes and showsText, so a part those tests
 * reject is neither painted nor measured. For measuring, ownParts gathers one box for each inking
 * part; ownInkBox unites the boxes and ownPartsOverlap compares them in pairs. ownDrawingCost
 * needs no boxes and estimates from the kind of shape and its number of points.
 */
#include "frontend/render/own_drawing.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "frontend/render/paint.h"
#include "frontend/render/text_layouts.h"
#include "runtime/clip.h"
#include "runtime/text_field.h"

namespace yt::render {

namespace {

// Bezier handle length for a quarter circle of radius 1.
constexpr double kKappa = 0.5522847498307936;

void ellipsePath(cairo_t* cr, const Rect& r) {
  double rx = r.w / 2, ry = r.h / 2, cx = r.x + rx, cy = r.y + ry;
  // The handles scale with each radius: for radii of 10 and 5 they are about 5.52 and 2.76 long.
  double kx = rx * kKappa, ky = ry * kKappa;
  // Curves rather than a scaled arc: a flat ellipse must not make the
  // matrix singular, and the stroke keeps its width all round.
  cairo_move_to(cr, cx + rx, cy);
  cairo_curve_to(cr, cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
  cairo_curve_to(cr, cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
  cairo_curve_to(cr, cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
  cairo_curve_to(cr, cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
  cairo_close_path(cr);
}

void roundRectPath(cairo_t* cr, const Rect& r, double radius) {
  // Half the shorter side is the largest radius that fits: a 40 by 20 box asked for 30 gets 10,
  // which makes its short ends half circles.
  double rad = std::clamp(radius, 0.0, std::min(r.w, r.h) / 2);
  if (rad <= 0) {
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    return;
  }
  double l = r.x, t = r.y, rt = r.x + r.w, b = r.y + r.h;
  // cairo_arc draws a line from the current point to the start of its arc, which is what makes the
  // straight sides. The new sub-path keeps the first arc from being joined to an earlier point.
  cairo_new_sub_path(cr);
  cairo_arc(cr, rt - rad, t + rad, rad, -M_PI / 2, 0);
  cairo_arc(cr, rt - rad, b - rad, rad, 0, M_PI / 2);
  cairo_arc(cr, l + rad, b - rad, rad, M_PI / 2, M_PI);
  cairo_arc(cr, l + rad, t + rad, rad, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// Builds the shape's path; false when it has nothing to draw.
bool shapePath(cairo_t* cr, const Shape& s) {
  switch (s.kind) {
    case Shape::Kind::Rect:
      // Only a box with both sides zero is dropped; with one side zero it is still a line that a
      // stroke can show.
      if (s.box.w == 0 && s.box.h == 0) return false;
      cairo_rectangle(cr, s.box.x, s.box.y, s.box.w, s.box.h);
      return true;
    case Shape::Kind::RoundRect:
      if (s.box.empty()) return false;
      roundRectPath(cr, s.box, s.radius);
      return true;
    case Shape::Kind::Ellipse:
      if (s.box.w <= 0 && s.box.h <= 0) return false;
      ellipsePath(cr, s.box);
      return true;
    case Shape::Kind::Polygon:
    case Shape::Kind::Line:
      if (s.points.size() < 2) return false;
      cairo_move_to(cr, s.points[0].x, s.points[0].y);
      for (size_t i = 1; i < s.points.size(); ++i) cairo_line_to(cr, s.points[i].x, s.points[i].y);
      if (s.kind == Shape::Kind::Polygon) cairo_close_path(cr);
      return true;
  }
  return false;
}

void setSource(cairo_t* cr, const Rgba& p) { cairo_set_source_rgba(cr, p.r, p.g, p.b, p.a); }

bool hasAlpha(Color c) { return (c >> 24) != 0; }

// A Line encloses nothing, so its fill colour is ignored even when it is opaque.
bool fills(const Shape& s) { return s.kind != Shape::Kind::Line && hasAlpha(s.fill); }
bool strokes(const Shape& s) { return hasAlpha(s.stroke) && s.strokeWidth > 0; }
bool showsText(const TextField& t) { return !t.text().empty() && hasAlpha(t.color()); }

bool finite(const Rect& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h);
}

// The laid-out text's ink and logical boxes together, in the field's own
// coordinates, with a little room for antialiasing.
Rect textInkBox(const TextField& t) {
  PangoRectangle ink, logical;
  pango_layout_get_extents(layoutFor(t), &ink, &logical);
  // Pango reports extents in its own units, PANGO_SCALE (1024) to the pixel, so a width of 2048
  // becomes 2.
  auto box = [](const PangoRectangle& r) {
    return Rect{double(r.x) / PANGO_SCALE, double(r.y) / PANGO_SCALE, double(r.width) / PANGO_SCALE,
                double(r.height) / PANGO_SCALE};
  };
  Rect r = box(ink).united(box(logical));
  return {r.x - 1, r.y - 1, r.w + 2, r.h + 2};
}

// The boxes of what the clip inks itself, one a part; false when one of
// them cannot be told (nonsense numbers, a shape drawn inside out).
bool ownParts(const Clip& c, std::vector<Rect>& parts) {
  for (const Shape& s : c.shapes()) {
    if (!fills(s) && !strokes(s)) continue;
    Rect b = s.bounds();
    if (!finite(b) || b.w < 0 || b.h < 0) return false;
    parts.push_back(b);
  }
  if (c.isTextField()) {
    const auto& t = static_cast<const TextField&>(c);
    if (showsText(t)) {
      Rect b = textInkBox(t);
      if (!finite(b)) return false;
      parts.push_back(b);
    }
  }
  return true;
}

}  // namespace

void drawShape(cairo_t* cr, const Shape& s, const ColorTransform& ct, double alpha) {
  bool fill = fills(s);
  bool stroke = strokes(s);
  if (!fill && !stroke) return;
  if (!shapePath(cr, s)) return;
  if (fill) {
    setSource(cr, paintOf(s.fill, ct, alpha));
    if (stroke) {
      // cairo_fill would consume the path, and the stroke below still needs it.
      cairo_fill_preserve(cr);
    } else {
      cairo_fill(cr);
    }
  }
  if (stroke) {
    setSource(cr, paintOf(s.stroke, ct, alpha));
    cairo_set_line_width(cr, s.strokeWidth);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
}

void drawText(cairo_t* cr, const TextField& t, const ColorTransform& ct, double alpha) {
  if (!showsText(t)) return;
  PangoLayout* layout = layoutFor(t);
  setSource(cr, paintOf(t.color(), ct, alpha));
  cairo_move_to(cr, 0, 0);
  pango_cairo_show_layout(cr, layout);
  // Drops the current point set for the text, so that a later path does not continue from it.
  cairo_new_path(cr);
}

void drawOwn(cairo_t* cr, const Clip& c, const ColorTransform& ct, double alpha) {
  for (const Shape& s : c.shapes()) drawShape(cr, s, ct, alpha);
  if (c.isTextField()) drawText(cr, static_cast<const TextField&>(c), ct, alpha);
}

Rect ownInkBox(const Clip& c) {
  std::vector<Rect> parts;
  // The empty box is also the result for a clip that inks nothing, so a caller cannot tell the two
  // cases apart.
  if (!ownParts(c, parts)) return {};
  Rect r;
  for (const Rect& p : parts) r = r.united(p);
  return r;
}

bool ownPartsOverlap(const Clip& c) {
  std::vector<Rect> parts;
  // Boxes that cannot be told count as overlapping, because nothing shows that the parts are
  // apart.
  if (!ownParts(c, parts)) return true;
  for (size_t i = 0; i < parts.size(); ++i) {
    // Starting past `i` compares each pair once and no part with itself, so a clip with one part
    // gives false.
    for (size_t j = i + 1; j < parts.size(); ++j) {
      const Rect &a = parts[i], &b = parts[j];
      // Touching edges count: their antialiased pixels overlap.
      if (a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h) return true;
    }
  }
  return false;
}

int ownDrawingCost(const Clip& c) {
  int cost = 0;
  for (const Shape& s : c.shapes()) {
    bool fill = fills(s), stroke = strokes(s);
    int path = 1;
    switch (s.kind) {
      case Shape::Kind::Rect:
        break;
      case Shape::Kind::RoundRect:
      case Shape::Kind::Ellipse:
        path = 4;  // curves, flattened into many edges
        break;
      case Shape::Kind::Polygon:
      case Shape::Kind::Line:
        // Integer division adds 1 for every four points: 3 points cost 1, 12 points cost 4.
        path = 1 + int(s.points.size()) / 4;
        break;
    }
    // A rounded rectangle with fill and stroke costs 4 + 12 = 16, against 1 for a plain filled
    // rectangle.
    cost += (fill ? path : 0) + (stroke ? 3 * path : 0);  // a stroke is outlined first
  }
  if (c.isTextField() && showsText(static_cast<const TextField&>(c))) cost += 20;
  return cost;
}

}  // namespace yt::render
