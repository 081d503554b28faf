#include "frontend/render/render.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "frontend/render/paint.h"
#include "frontend/render/text_layouts.h"
#include "runtime/clip.h"
#include "runtime/stage.h"

namespace yt::render {

namespace {

// Bezier handle length for a quarter circle of radius 1.
constexpr double kKappa = 0.5522847498307936;

void ellipsePath(cairo_t* cr, const Rect& r) {
  double rx = r.w / 2, ry = r.h / 2, cx = r.x + rx, cy = r.y + ry;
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
  double rad = std::clamp(radius, 0.0, std::min(r.w, r.h) / 2);
  if (rad <= 0) {
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    return;
  }
  double l = r.x, t = r.y, rt = r.x + r.w, b = r.y + r.h;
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

void drawShape(cairo_t* cr, const Shape& s, const ColorTransform& ct, double alpha) {
  bool fill = s.kind != Shape::Kind::Line && hasAlpha(s.fill);
  bool stroke = hasAlpha(s.stroke) && s.strokeWidth > 0;
  if (!fill && !stroke) return;
  if (!shapePath(cr, s)) return;
  if (fill) {
    setSource(cr, paintOf(s.fill, ct, alpha));
    if (stroke) {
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
  if (t.text().empty() || !hasAlpha(t.color())) return;
  PangoLayout* layout = layoutFor(t);
  setSource(cr, paintOf(t.color(), ct, alpha));
  cairo_move_to(cr, 0, 0);
  pango_cairo_show_layout(cr, layout);
  cairo_new_path(cr);
}

bool finite(const Matrix& m) {
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
         std::isfinite(m.tx) && std::isfinite(m.ty);
}

// Alpha is applied to each fill, stroke and text on its own (no off-screen
// group per clip), which keeps a frame cheap.
void drawClip(cairo_t* cr, const Clip& c, double parentAlpha, const ColorTransform& parentCt) {
  if (!c.visible()) return;
  double alpha = parentAlpha * std::min(c.alpha(), 1.0);
  if (!(alpha > 0)) return;  // also skips NaN
  Matrix m = c.localMatrix();
  if (!finite(m)) return;

  // A clip scaled to nothing draws nothing; putting its singular matrix on
  // the cairo context would put the context in an error state for good.
  cairo_matrix_t saved, local, combined;
  cairo_get_matrix(cr, &saved);
  cairo_matrix_init(&local, m.a, m.b, m.c, m.d, m.tx, m.ty);
  cairo_matrix_multiply(&combined, &local, &saved);
  cairo_matrix_t probe = combined;
  if (cairo_matrix_invert(&probe) != CAIRO_STATUS_SUCCESS) return;
  cairo_set_matrix(cr, &combined);

  const ColorTransform ct = c.colorTransform().identity() ? parentCt : parentCt * c.colorTransform();
  for (const Shape& s : c.shapes()) drawShape(cr, s, ct, alpha);
  if (c.isTextField()) drawText(cr, static_cast<const TextField&>(c), ct, alpha);
  for (const ClipPtr& child : c.children()) drawClip(cr, *child, alpha, ct);

  cairo_set_matrix(cr, &saved);
}

}  // namespace

void drawTree(cairo_t* cr, const Clip& root) {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  drawClip(cr, root, 1.0, ColorTransform{});
  cairo_restore(cr);
  endFrame();
}

void drawStage(cairo_t* cr) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, kStageWidth, kStageHeight);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  if (const Clip* root = stage().root()) drawTree(cr, *root);
  cairo_restore(cr);
}

bool snapshotPng(const std::string& file, std::string& why) {
  if (!stage().root()) {
    why = "there is nothing on the stage to draw";
    return false;
  }
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(kStageWidth), int(kStageHeight));
  cairo_t* cr = cairo_create(surface);
  drawStage(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    why = "cannot write '" + file + "': " + cairo_status_to_string(status);
    return false;
  }
  return true;
}

}  // namespace yt::render

#if defined(__SANITIZE_ADDRESS__)
// Leak checking: fontconfig (under pango) and D-Bus (under SDL) keep caches
// for the life of the process that they never free, and the checker would
// report them at every exit of a program that drew text or opened a window.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libdbus-1.so\n";
}
#endif
