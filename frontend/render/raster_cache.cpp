#include "frontend/render/raster_cache.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "frontend/render/own_drawing.h"
#include "frontend/render/paint.h"
#include "runtime/clip.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace yt::render {

namespace {

// Below this many plain rectangles' worth of vectors, drawing them costs no
// more than painting a bitmap.
constexpr int kMinCost = 4;
// Bitmap scales come in steps of 2^(1/8) (about 9%) relative to the window's
// scale, rounded up: a bitmap is never enlarged (which would blur it) and
// shrunk by at most one step. A clip whose scale crosses a step gets a
// bitmap at the new step; one that turns, moves or fades keeps its own.
constexpr int kStepsPerOctave = 8;
constexpr int kMinStep = -5 * kStepsPerOctave;  // 1/32 of the window's scale
constexpr int kMaxStep = 3 * kStepsPerOctave;   // 8 times
// A small drawing growing from one frame to the next (a zoom) gets its
// bitmap this many steps larger, and keeps it until it outgrows it, or
// shrinks more than this many steps below it. Making a small bitmap costs
// mostly the setting up, which this saves; a large one costs its pixels,
// which this would add to.
constexpr int kGrowAhead = 2;
constexpr double kGrowAheadPixels = 128 * 128;
// Transparent device pixels around the ink, so that resampling at the edges
// fades to nothing rather than cutting off.
constexpr int kPad = 2;
// The largest bitmap, in whole stages of device pixels, and the whole cache.
constexpr double kMaxBitmapStages = 2;
constexpr double kBudgetStages = 12;
constexpr size_t kMinBudget = size_t(64) << 20;

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool sameShape(const Shape& a, const Shape& b) {
  if (a.kind != b.kind || a.fill != b.fill || a.stroke != b.stroke ||
      !sameBits(a.strokeWidth, b.strokeWidth) || !sameBits(a.radius, b.radius) ||
      !sameBits(a.box.x, b.box.x) || !sameBits(a.box.y, b.box.y) || !sameBits(a.box.w, b.box.w) ||
      !sameBits(a.box.h, b.box.h) || a.points.size() != b.points.size()) {
    return false;
  }
  for (size_t i = 0; i < a.points.size(); ++i) {
    if (!sameBits(a.points[i].x, b.points[i].x) || !sameBits(a.points[i].y, b.points[i].y))
      return false;
  }
  return true;
}

bool sameColorTransform(const ColorTransform& a, const ColorTransform& b) {
  return sameBits(a.rMul, b.rMul) && sameBits(a.gMul, b.gMul) && sameBits(a.bMul, b.bMul) &&
         sameBits(a.aMul, b.aMul) && sameBits(a.rOff, b.rOff) && sameBits(a.gOff, b.gOff) &&
         sameBits(a.bOff, b.bOff) && sameBits(a.aOff, b.aOff);
}

class Hash {
 public:
  void add(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 0x100000001b3ull;
  }
  void add(double v) { add(&v, sizeof v); }
  void add(uint64_t v) { add(&v, sizeof v); }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 0xcbf29ce484222325ull;
};

// What a bitmap shows: the drawing, its colours and its scale step.
struct Look {
  const std::vector<Shape>* shapes;
  const TextField* text;  // nullptr: the clip is no text field
  const ColorTransform* ct;
  int stepX, stepY;

  uint64_t hash() const {
    Hash h;
    for (const Shape& s : *shapes) {
      h.add(uint64_t(s.kind) | uint64_t(s.fill) << 8);
      h.add(uint64_t(s.stroke));
      h.add(s.strokeWidth);
      h.add(s.radius);
      h.add(&s.box, sizeof s.box);
      if (!s.points.empty()) h.add(s.points.data(), s.points.size() * sizeof(Point));
    }
    if (text) {
      h.add(text->text().data(), text->text().size());
      h.add(text->size());
      h.add(text->width());
      h.add(uint64_t(text->color()) | uint64_t(text->bold()) << 32 | uint64_t(text->align()) << 33);
    }
    h.add(ct, sizeof *ct);
    h.add(uint64_t(uint32_t(stepX)) | uint64_t(uint32_t(stepY)) << 32);
    return h.value();
  }
};

struct Entry {
  // A copy of what it shows, to tell it from another look of the same hash.
  std::vector<Shape> shapes;
  bool isText = false;
  std::string text;
  double size = 0, width = 0;
  Color color = 0;
  bool bold = false;
  TextField::Align align = TextField::Align::Left;
  ColorTransform ct;
  int stepX = 0, stepY = 0;

  Raster raster;
  cairo_surface_t* surface = nullptr;
  bool overlapping = false;
  size_t bytes = 0;
  uint64_t lastDrawn = 0;

  Entry() = default;
  Entry(const Entry&) = delete;
  Entry& operator=(const Entry&) = delete;
  ~Entry() {
    if (raster.pattern) cairo_pattern_destroy(raster.pattern);
    if (surface) cairo_surface_destroy(surface);
  }

  bool shows(const Look& l) const {
    if (stepX != l.stepX || stepY != l.stepY || isText != (l.text != nullptr) ||
        !sameColorTransform(ct, *l.ct) || shapes.size() != l.shapes->size()) {
      return false;
    }
    for (size_t i = 0; i < shapes.size(); ++i) {
      if (!sameShape(shapes[i], (*l.shapes)[i])) return false;
    }
    return !isText || (text == l.text->text() && sameBits(size, l.text->size()) &&
                       sameBits(width, l.text->width()) && color == l.text->color() &&
                       bold == l.text->bold() && align == l.text->align());
  }
};

// The largest of the drawing's rectangles filled opaque (after `ct`), to
// the whole pixels one in from its edges, in the clip's own coordinates;
// empty where there is none. Those pixels are fully covered by an opaque
// fill, and nothing laid over a pixel makes it less opaque: what is painted
// there hides whatever lay beneath (a backdrop's sky, say).
Rect opaqueInside(const std::vector<Shape>& shapes, const ColorTransform& ct, double sx, double sy,
                  double x0, double y0) {
  Rect best;
  for (const Shape& shape : shapes) {
    const Rect& b = shape.box;
    if (shape.kind != Shape::Kind::Rect || !(paintOf(shape.fill, ct, 1).a >= 1) ||
        !(b.w * b.h > best.w * best.h)) {
      continue;
    }
    double px0 = std::ceil(b.x * sx - x0) + 1, py0 = std::ceil(b.y * sy - y0) + 1;
    double px1 = std::floor((b.x + b.w) * sx - x0) - 1;
    double py1 = std::floor((b.y + b.h) * sy - y0) - 1;
    if (!(px1 > px0 && py1 > py0)) continue;  // NaN too
    best = {(px0 + x0) / sx, (py0 + y0) / sy, (px1 - px0) / sx, (py1 - py0) / sy};
  }
  return best;
}

int stepOf(double scale, double windowScale) {
  double steps = std::ceil(kStepsPerOctave * std::log2(scale / windowScale) - 1e-6);
  if (!(steps >= kMinStep && steps <= kMaxStep)) return kMinStep - 1;  // NaN too
  return int(steps);
}

double scaleOfStep(int step, double windowScale) {
  return windowScale * std::exp2(double(step) / kStepsPerOctave);
}

class Cache {
 public:
  ~Cache() { clear(); }

  void beginFrame(double windowScale) {
    ++frame_;
    if (windowScale == windowScale_) return;
    clear();
    windowScale_ = windowScale;
    double stagePixels = kStageWidth * kStageHeight * windowScale * windowScale;
    maxBitmapPixels_ = kMaxBitmapStages * stagePixels;
    budget_ = std::max(kMinBudget, size_t(kBudgetStages * stagePixels * 4));
  }

  const Raster* rasterFor(const Clip& c, const ColorTransform& ct, const cairo_matrix_t& m,
                          bool faded) {
    if (!(windowScale_ > 0)) return nullptr;
    Drawing& d = drawingOf(c);
    if (d.asVectors) return nullptr;
    int stepX = stepOf(std::hypot(m.xx, m.yx), windowScale_);
    int stepY = stepOf(std::hypot(m.xy, m.yy), windowScale_);
    if (stepX < kMinStep || stepY < kMinStep) return nullptr;
    // The bitmap this drawing had last time, unless its colours changed or
    // its scale moved past it: found without going over the drawing again.
    // A drawing growing from one frame to the next gets a bitmap a little
    // larger than asked, which it grows into rather than needing a new one
    // at each step.
    bool growing = false;
    if (Entry* e = d.last; e && sameColorTransform(e->ct, ct)) {
      if (e->stepX >= stepX && e->stepY >= stepY && e->stepX - stepX <= kGrowAhead &&
          e->stepY - stepY <= kGrowAhead) {
        return use(*e, faded);
      }
      growing = e->stepX < stepX || e->stepY < stepY;
    }
    if (growing) {
      measure(c, d);
      int aheadX = std::min(stepX + kGrowAhead, kMaxStep);
      int aheadY = std::min(stepY + kGrowAhead, kMaxStep);
      double pixels = d.ink.w * scaleOfStep(aheadX, windowScale_) * d.ink.h *
                      scaleOfStep(aheadY, windowScale_);
      if (pixels <= kGrowAheadPixels) stepX = aheadX, stepY = aheadY;
    }
    const auto* text = c.isTextField() ? static_cast<const TextField*>(&c) : nullptr;
    Look look{&c.shapes(), text, &ct, stepX, stepY};
    uint64_t key = look.hash();
    auto [from, to] = entries_.equal_range(key);
    for (auto it = from; it != to; ++it) {
      Entry& e = *it->second;
      if (!e.shows(look)) continue;
      d.last = &e;
      return use(e, faded);
    }
    measure(c, d);
    if (faded && d.overlapping) return nullptr;
    auto e = rasterize(c, look, d.ink);
    if (!e) return nullptr;
    e->overlapping = d.overlapping;
    if (!makeRoom(e->bytes)) return nullptr;
    e->lastDrawn = frame_;
    bytes_ += e->bytes;
    ++rasterized_;
    d.last = e.get();
    Entry* kept = e.get();
    entries_.emplace(key, std::move(e));
    return &kept->raster;
  }

  RasterStats stats() const { return {entries_.size(), bytes_, rasterized_}; }

  void clear() {
    entries_.clear();
    drawings_.clear();
    bytes_ = 0;
  }

 private:
  // What is known of one drawing (one version of a clip's own drawing),
  // whatever its scale and colours.
  struct Drawing {
    bool asVectors = false;  // so cheap that its vectors are drawn instead
    Entry* last = nullptr;   // the bitmap it was last painted from
    bool measured = false;   // the two below are known
    Rect ink;
    bool overlapping = false;
  };

  // Drawings of clips gone by, or changed since, are kept until there are
  // many more of them than bitmaps.
  Drawing& drawingOf(const Clip& c) {
    auto it = drawings_.find(c.drawingVersion());
    if (it != drawings_.end()) return it->second;
    if (drawings_.size() >= 4 * entries_.size() + 1024) drawings_.clear();
    Drawing& d = drawings_[c.drawingVersion()];
    d.asVectors = ownDrawingCost(c) < kMinCost;
    return d;
  }

  static void measure(const Clip& c, Drawing& d) {
    if (d.measured) return;
    d.ink = ownInkBox(c);
    d.overlapping = ownPartsOverlap(c);
    d.measured = true;
  }

  const Raster* use(Entry& e, bool faded) {
    if (faded && e.overlapping) return nullptr;
    e.lastDrawn = frame_;
    return &e.raster;
  }

  std::unique_ptr<Entry> rasterize(const Clip& c, const Look& look, const Rect& ink) {
    if (ink.empty()) return nullptr;
    double sx = scaleOfStep(look.stepX, windowScale_), sy = scaleOfStep(look.stepY, windowScale_);
    double x0 = std::floor(ink.x * sx) - kPad, y0 = std::floor(ink.y * sy) - kPad;
    double x1 = std::ceil((ink.x + ink.w) * sx) + kPad, y1 = std::ceil((ink.y + ink.h) * sy) + kPad;
    double w = x1 - x0, h = y1 - y0;
    if (!(w * h <= maxBitmapPixels_) || w > 16384 || h > 16384) return nullptr;  // vectors then

    auto e = std::make_unique<Entry>();
    e->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(w), int(h));
    if (cairo_surface_status(e->surface) != CAIRO_STATUS_SUCCESS) return nullptr;
    cairo_t* cr = cairo_create(e->surface);
    cairo_translate(cr, -x0, -y0);
    cairo_scale(cr, sx, sy);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    drawOwn(cr, c, *look.ct, 1.0);
    cairo_destroy(cr);
    cairo_surface_flush(e->surface);

    e->raster.pattern = cairo_pattern_create_for_surface(e->surface);
    cairo_matrix_t toBitmap;
    cairo_matrix_init(&toBitmap, sx, 0, 0, sy, -x0, -y0);
    cairo_pattern_set_matrix(e->raster.pattern, &toBitmap);
    cairo_pattern_set_filter(e->raster.pattern, CAIRO_FILTER_BILINEAR);
    e->raster.box = {x0 / sx, y0 / sy, w / sx, h / sy};
    e->raster.opaque = opaqueInside(c.shapes(), *look.ct, sx, sy, x0, y0);
    e->raster.scaleX = sx;
    e->raster.scaleY = sy;
    e->bytes = size_t(cairo_image_surface_get_stride(e->surface)) * size_t(h);

    e->shapes = c.shapes();
    e->ct = *look.ct;
    e->stepX = look.stepX;
    e->stepY = look.stepY;
    if (look.text) {
      e->isText = true;
      e->text = look.text->text();
      e->size = look.text->size();
      e->width = look.text->width();
      e->color = look.text->color();
      e->bold = look.text->bold();
      e->align = look.text->align();
    }
    return e;
  }

  // Lets the least recently drawn bitmaps go until `bytes` more fit. Those
  // drawn in this frame stay: when they alone fill the budget, the newcomer
  // is drawn as vectors instead, so a scene larger than the cache never
  // makes it rasterize everything every frame.
  bool makeRoom(size_t bytes) {
    if (bytes > budget_) return false;
    if (bytes_ + bytes <= budget_) return true;
    std::vector<std::unordered_multimap<uint64_t, std::unique_ptr<Entry>>::iterator> byAge;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->second->lastDrawn != frame_) byAge.push_back(it);
    }
    std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) {
      return a->second->lastDrawn < b->second->lastDrawn;
    });
    std::vector<const Entry*> gone;
    for (auto it : byAge) {
      if (bytes_ + bytes <= budget_) break;
      bytes_ -= it->second->bytes;
      gone.push_back(it->second.get());
      entries_.erase(it);
    }
    std::sort(gone.begin(), gone.end());
    for (auto& [version, d] : drawings_) {
      if (std::binary_search(gone.begin(), gone.end(), d.last)) d.last = nullptr;
    }
    return bytes_ + bytes <= budget_;
  }

  std::unordered_multimap<uint64_t, std::unique_ptr<Entry>> entries_;
  std::unordered_map<uint64_t, Drawing> drawings_;  // by drawing version
  double windowScale_ = 0;
  double maxBitmapPixels_ = 0;
  size_t budget_ = kMinBudget;
  size_t bytes_ = 0;
  uint64_t frame_ = 0;
  uint64_t rasterized_ = 0;
};

Cache& cache() {
  static Cache c;
  return c;
}

}  // namespace

const Raster* rasterFor(const Clip& c, const ColorTransform& ct, const cairo_matrix_t& toDevice,
                        bool faded) {
  return cache().rasterFor(c, ct, toDevice, faded);
}

void beginRasterFrame(double windowScale) { cache().beginFrame(windowScale); }

RasterStats rasterStats() { return cache().stats(); }

void clearRasters() { cache().clear(); }

}  // namespace yt::render
