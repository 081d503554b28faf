// Bitmaps of clips' own drawings (their shapes and text), kept from frame to
// frame so that art that only moves, turns, scales a little or fades is
// painted from pixels instead of being rasterized again. Keyed by the
// drawing itself: clips that draw the same share one bitmap.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/geometry.h"

typedef struct _cairo_pattern cairo_pattern_t;
typedef struct _cairo_matrix cairo_matrix_t;

namespace yt {
class Clip;
}

namespace yt::render {

struct Raster {
  // Paints the bitmap where the drawing belongs in the clip's own
  // coordinates (the pattern's matrix maps them onto the bitmap).
  cairo_pattern_t* pattern = nullptr;
  Rect box;                       // what the bitmap covers, in the clip's own coordinates
  Rect opaque;                    // within it, where every pixel is fully opaque (may be empty)
  double scaleX = 1, scaleY = 1;  // bitmap pixels per unit of the clip's own
};

// The bitmap of `c`'s own drawing with its colours through `ct`, fit to be
// painted under `toDevice` (the clip's own coordinates to device pixels);
// nullptr where drawing the vectors is cheaper or the only faithful way:
// `faded` asks for one that looks the same painted at a partial alpha as its
// parts faded one by one.
const Raster* rasterFor(const Clip& c, const ColorTransform& ct, const cairo_matrix_t& toDevice,
                        bool faded);

// Starts a frame drawn at `windowScale` device pixels per stage unit. A new
// scale lets every bitmap go: they were made for the old one.
void beginRasterFrame(double windowScale);

struct RasterStats {
  size_t bitmaps = 0;
  size_t bytes = 0;
  uint64_t rasterized = 0;  // bitmaps made since the start
};
RasterStats rasterStats();

// Lets every bitmap go.
void clearRasters();

}  // namespace yt::render
