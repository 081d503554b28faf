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

// While redrawing part of the stage: the areas redrawn, so that shapes and
// text wholly outside them are passed over. nullptr: everything is drawn.
const std::vector<Rect>* g_areas = nullptr;

// Whether a box (stage coordinates) touches what is redrawn.
bool inAreas(const Rect& b) {
  if (!g_areas) return true;
  constexpr double kPad = 2;  // antialiasing and round joins
  for (const Rect& a : *g_areas) {
    if (b.x - kPad < a.x + a.w && a.x < b.x + b.w + kPad && b.y - kPad < a.y + a.h && a.y < b.y + b.h + kPad) {
      return true;
    }
  }
  return false;
}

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
void drawClip(cairo_t* cr, const Clip& c, double parentAlpha, const ColorTransform& parentCt,
              const Matrix& parentToStage) {
  if (!c.visible()) return;
  double alpha = parentAlpha * std::min(c.alpha(), 1.0);
  if (!(alpha > 0)) return;  // also skips NaN
  Matrix m = c.localMatrix();
  if (!finite(m)) return;
  const Matrix toStage = parentToStage * m;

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
  for (const Shape& s : c.shapes()) {
    if (inAreas(toStage.apply(s.bounds()))) drawShape(cr, s, ct, alpha);
  }
  if (c.isTextField()) {
    const auto& t = static_cast<const TextField&>(c);
    // Generous: wrapped text may run to more lines than one.
    double lines = 2 + double(t.text().size()) * t.size() * 0.7 / std::max(t.width(), 1.0);
    Rect box{-t.size(), -t.size(), t.width() + 2 * t.size(), t.size() * 1.5 * lines};
    if (inAreas(toStage.apply(box))) drawText(cr, t, ct, alpha);
  }
  for (const ClipPtr& child : c.children()) drawClip(cr, *child, alpha, ct, toStage);

  cairo_set_matrix(cr, &saved);
}

}  // namespace

void drawTree(cairo_t* cr, const Clip& root) {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  drawClip(cr, root, 1.0, ColorTransform{}, Matrix{});
  cairo_restore(cr);
  endFrame();
}

void drawStage(cairo_t* cr) { drawStageAreas(cr, {Rect{0, 0, kStageWidth, kStageHeight}}); }

void drawStageAreas(cairo_t* cr, const std::vector<Rect>& areas) {
  if (areas.empty()) return;
  cairo_save(cr);
  for (const Rect& a : areas) cairo_rectangle(cr, a.x, a.y, a.w, a.h);
  cairo_clip(cr);
  bool whole = areas.size() == 1 && areas[0].x <= 0 && areas[0].y <= 0 &&
               areas[0].w >= kStageWidth && areas[0].h >= kStageHeight;
  g_areas = whole ? nullptr : &areas;
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  if (const Clip* root = stage().root()) drawTree(cr, *root);
  g_areas = nullptr;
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
