#include "frontend/render/render.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "frontend/render/own_drawing.h"
#include "frontend/render/placement.h"
#include "frontend/render/raster_cache.h"
#include "frontend/render/shown_copies.h"
#include "frontend/render/text_layouts.h"
#include "runtime/clip.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace yt::render {

namespace {

// While redrawing part of the stage: the areas redrawn, so that shapes and
// text wholly outside them are passed over. nullptr: everything is drawn.
const std::vector<Rect>* g_areas = nullptr;
Look g_look = Look::Exact;
// The white under the stage is painted just before the first thing drawn,
// and left out of the redrawn areas that thing, an opaque bitmap, hides.
bool g_whitePending = false;
Matrix g_stageToDevice;
// Where what is painted as copies is recorded, when the target keeps a record.
ShownCopies* g_shown = nullptr;

void paintWhite(cairo_t* cr) {
  g_whitePending = false;
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
}

bool contains(const Rect& outer, const Rect& inner) {
  constexpr double kSlack = 1e-6;  // both lie on whole device pixels
  return outer.x <= inner.x + kSlack && outer.y <= inner.y + kSlack &&
         inner.x + inner.w <= outer.x + outer.w + kSlack &&
         inner.y + inner.h <= outer.y + outer.h + kSlack;
}

// An area's edge pixels are only partly redrawn unless it lies on whole
// pixels (the window's do): there the white must blend in as before.
bool onWholePixels(const Rect& r) {
  auto whole = [](double v) { return std::abs(v - std::round(v)) <= 1e-6; };
  return whole(r.x) && whole(r.y) && whole(r.x + r.w) && whole(r.y + r.h);
}

cairo_matrix_t cairoMatrix(const Matrix& m) {
  cairo_matrix_t out;
  cairo_matrix_init(&out, m.a, m.b, m.c, m.d, m.tx, m.ty);
  return out;
}

// Paints the white under the redrawn areas that `opaque` (device pixels)
// does not wholly hide; true where it hides them all.
bool paintWhiteBesides(cairo_t* cr, const Rect& opaque) {
  const std::vector<Rect> stageArea{Rect{0, 0, kStageWidth, kStageHeight}};
  const std::vector<Rect>& areas = g_areas ? *g_areas : stageArea;
  std::vector<const Rect*> shown;
  for (const Rect& a : areas) {
    Rect px = g_stageToDevice.apply(a);
    if (opaque.empty() || !onWholePixels(px) || !contains(opaque, px)) shown.push_back(&a);
  }
  g_whitePending = false;
  if (shown.size() == areas.size()) {
    paintWhite(cr);
  } else if (!shown.empty()) {
    cairo_save(cr);
    cairo_matrix_t m = cairoMatrix(g_stageToDevice);
    cairo_set_matrix(cr, &m);
    for (const Rect* a : shown) cairo_rectangle(cr, a->x, a->y, a->w, a->h);
    cairo_clip(cr);
    paintWhite(cr);
    cairo_restore(cr);
  }
  return shown.empty();
}

// Whether a box (stage coordinates) touches what is redrawn.
bool inAreas(const Rect& b) {
  if (!g_areas) return true;
  constexpr double kPad = 2;  // antialiasing and round joins
  for (const Rect& a : *g_areas) {
    if (b.x - kPad < a.x + a.w && a.x < b.x + b.w + kPad && b.y - kPad < a.y + a.h &&
        a.y < b.y + b.h + kPad) {
      return true;
    }
  }
  return false;
}

bool finite(const Rect& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h);
}

// Paints the clip's own drawing from its cached bitmap; false where it must
// be drawn as vectors.
bool paintCached(cairo_t* cr, const Clip& c, const Placement& p, const Matrix& toStage) {
  const double alpha = p.alpha;
  cairo_matrix_t m = cairoMatrix(p.toDevice);
  const Raster* r = rasterFor(c, p.ct, m, alpha < 1);
  if (!r) return false;
  if (!inAreas(toStage.apply(r->box))) return true;
  // Unturned at the bitmap's own scale, the bitmap is painted on whole
  // pixels: a copy, where a fraction of a pixel would resample every pixel
  // of it. It stands at most half a pixel from where the vectors would.
  bool copy = m.xy == 0 && m.yx == 0 && std::abs(m.xx - r->scaleX) <= 1e-9 * r->scaleX &&
              std::abs(m.yy - r->scaleY) <= 1e-9 * r->scaleY;
  if (copy) {
    m.x0 = std::round(m.x0);
    m.y0 = std::round(m.y0);
  }
  if (g_shown) {
    if (copy) {
      g_shown->painted(c, p, m.x0, m.y0);
    } else {
      g_shown->paintedOtherwise(c);
    }
  }
  // Copied whole pixels at full alpha, an opaque bitmap is all that shows
  // where it lies: laid over nothing there, it is copied rather than blended.
  bool hidesAll = false;
  if (g_whitePending) {
    Rect opaque{m.x0 + r->opaque.x * m.xx, m.y0 + r->opaque.y * m.yy, r->opaque.w * m.xx,
                r->opaque.h * m.yy};
    hidesAll = paintWhiteBesides(cr, copy && alpha >= 1 ? opaque : Rect{});
  }
  cairo_set_matrix(cr, &m);
  cairo_set_source(cr, r->pattern);
  if (alpha < 1) {
    cairo_paint_with_alpha(cr, alpha);
  } else if (hidesAll) {
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  } else {
    cairo_paint(cr);
  }
  return true;
}

// Alpha is applied to each fill, stroke and text on its own (no off-screen
// group per clip), which keeps a frame cheap; a cached bitmap is faded as
// one only where its parts do not overlap, which looks the same. The
// context's matrix is set only where something is drawn: most clips of a
// partial redraw lie outside it.
void drawClip(cairo_t* cr, const Clip& c, const Placement& parent, const Matrix& parentToStage) {
  const Matrix m = c.localMatrix();
  Placement p;
  if (!place(parent, c, m, p)) return;
  const Matrix toStage = parentToStage * m;
  // A subtree that draws nowhere near the redrawn areas is passed over whole.
  if (g_areas) {
    Rect b = toStage.apply(c.drawnBounds());
    constexpr double kPad = 3;  // as the damaged areas are padded
    if (finite(b) && !inAreas({b.x - kPad, b.y - kPad, b.w + 2 * kPad, b.h + 2 * kPad})) return;
  }

  const TextField* text = c.isTextField() ? static_cast<const TextField*>(&c) : nullptr;
  if (!c.shapes().empty() || text) {
    bool wanted = true;
    if (g_areas) {
      wanted = inAreas(toStage.apply(c.ownDrawnBounds()));
    }
    if (wanted && (g_look == Look::Exact || !paintCached(cr, c, p, toStage))) {
      if (g_shown) g_shown->paintedOtherwise(c);
      if (g_whitePending) paintWhite(cr);
      cairo_matrix_t dm = cairoMatrix(p.toDevice);
      cairo_set_matrix(cr, &dm);
      for (const Shape& s : c.shapes()) {
        if (inAreas(toStage.apply(s.bounds()))) drawShape(cr, s, p.ct, p.alpha);
      }
      if (text) drawText(cr, *text, p.ct, p.alpha);
    }
  }
  for (const ClipPtr& child : c.children()) drawClip(cr, *child, p, toStage);
}

}  // namespace

void drawTree(cairo_t* cr, const Clip& root, Look look) {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  g_look = look;
  if (look == Look::Cached) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    beginRasterFrame(std::hypot(m.xx, m.yx));
  }
  cairo_matrix_t base;
  cairo_get_matrix(cr, &base);
  g_stageToDevice = Matrix{base.xx, base.yx, base.xy, base.yy, base.x0, base.y0};
  if (g_shown) {
    if (g_areas) {
      g_shown->beginPartial(g_stageToDevice);
    } else {
      g_shown->beginWhole(g_stageToDevice);
    }
  }
  Placement top;
  top.toDevice = g_stageToDevice;
  drawClip(cr, root, top, Matrix{});
  g_look = Look::Exact;
  cairo_restore(cr);
  endFrame();
}

void drawStage(cairo_t* cr, Look look, ShownCopies* shown) {
  drawStageAreas(cr, {Rect{0, 0, kStageWidth, kStageHeight}}, look, shown);
}

void drawStageAreas(cairo_t* cr, const std::vector<Rect>& areas, Look look, ShownCopies* shown) {
  if (areas.empty()) return;
  cairo_save(cr);
  for (const Rect& a : areas) cairo_rectangle(cr, a.x, a.y, a.w, a.h);
  cairo_clip(cr);
  bool whole = areas.size() == 1 && areas[0].x <= 0 && areas[0].y <= 0 &&
               areas[0].w >= kStageWidth && areas[0].h >= kStageHeight;
  g_areas = whole ? nullptr : &areas;
  g_shown = look == Look::Cached ? shown : nullptr;
  g_whitePending = true;
  if (const Clip* root = stage().root()) drawTree(cr, *root, look);
  if (g_whitePending) paintWhite(cr);  // nothing was drawn
  g_areas = nullptr;
  g_shown = nullptr;
  cairo_restore(cr);
}

bool snapshotPng(const std::string& file, std::string& why) {
  if (!stage().root()) {
    why = "there is nothing on the stage to draw";
    return false;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(kStageWidth),
                                                        int(kStageHeight));
  cairo_t* cr = cairo_create(surface);
  drawStage(cr, Look::Exact);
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
