#include "frontend/render/text_layouts.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "frontend/render/render.h"
#include "runtime/clip.h"
#include "runtime/text_field.h"

namespace yt::render {

namespace {

// Frames a layout is kept after its field was last drawn.
constexpr uint64_t kKeepFrames = 240;

struct Entry {
  PangoLayout* layout = nullptr;
  std::string text;
  double size = -1;
  int width = -2;  // pango units; -1 is "no width"
  bool bold = false;
  TextField::Align align = TextField::Align::Left;
  uint64_t lastUsed = 0;
};

class Cache {
 public:
  Cache() {
    // One context for every layout, with an identity matrix and unhinted
    // metrics: a layout then measures the same at every window scale and is
    // never redone because the drawing scale or place changed.
    context_ = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
    font_ = pango_font_description_from_string(kFontFamily);
  }
  ~Cache() {
    for (auto& [field, e] : entries_) g_object_unref(e.layout);
    pango_font_description_free(font_);
    g_object_unref(context_);
  }
  Cache(const Cache&) = delete;
  Cache& operator=(const Cache&) = delete;

  PangoLayout* layoutFor(const TextField& f) {
    Entry& e = entries_[&f];
    e.lastUsed = frame_;
    if (!e.layout) e.layout = pango_layout_new(context_);
    // Sizes and widths are kept to what pango can lay out (NaN included).
    double size = f.size() >= 1 ? std::min(f.size(), 1000.0) : 1.0;
    if (e.size != size || e.bold != f.bold()) {
      e.size = size;
      e.bold = f.bold();
      pango_font_description_set_absolute_size(font_, e.size * PANGO_SCALE);
      pango_font_description_set_weight(font_, e.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
      pango_layout_set_font_description(e.layout, font_);
    }
    int width = f.width() > 0 ? int(std::min(f.width(), 1e5) * PANGO_SCALE) : -1;
    if (e.width != width) {
      e.width = width;
      pango_layout_set_width(e.layout, width);
      pango_layout_set_wrap(e.layout, PANGO_WRAP_WORD_CHAR);
    }
    if (e.align != f.align()) {  // a new layout is left-aligned, as an entry starts
      e.align = f.align();
      pango_layout_set_alignment(e.layout, alignmentOf(e.align));
    }
    if (e.text != f.text()) {
      e.text = f.text();
      pango_layout_set_text(e.layout, e.text.data(), int(e.text.size()));
    }
    return e.layout;
  }

  void endFrame() {
    ++frame_;
    if (frame_ % kKeepFrames != 0) return;
    std::erase_if(entries_, [this](auto& kv) {
      if (frame_ - kv.second.lastUsed <= kKeepFrames) return false;
      g_object_unref(kv.second.layout);
      return true;
    });
  }

 private:
  static PangoAlignment alignmentOf(TextField::Align a) {
    switch (a) {
      case TextField::Align::Center:
        return PANGO_ALIGN_CENTER;
      case TextField::Align::Right:
        return PANGO_ALIGN_RIGHT;
      case TextField::Align::Left:
        break;
    }
    return PANGO_ALIGN_LEFT;
  }

  PangoContext* context_ = nullptr;
  PangoFontDescription* font_ = nullptr;
  // Keyed by the field; a new field at a freed one's address is compared
  // property by property like any other, so it never shows stale text.
  std::unordered_map<const TextField*, Entry> entries_;
  uint64_t frame_ = 1;
};

Cache& cache() {
  static Cache c;
  return c;
}

}  // namespace

PangoLayout* layoutFor(const TextField& field) { return cache().layoutFor(field); }

void endFrame() { cache().endFrame(); }

}  // namespace yt::render
