// Where the 480x800 stage sits in a window's drawable area.
#pragma once

#include "runtime/geometry.h"
#include "runtime/stage.h"

namespace yt::frontend {

struct StageView {
  double scale = 1;                 // drawable pixels per stage unit
  double offsetX = 0, offsetY = 0;  // the stage's top-left corner, in pixels

  Point toStage(Point pixel) const {
    return {(pixel.x - offsetX) / scale, (pixel.y - offsetY) / scale};
  }
  Point toPixel(Point s) const { return {s.x * scale + offsetX, s.y * scale + offsetY}; }
};

// Show-all: the whole stage visible with its proportions kept, centred
// horizontally, at the top or in the middle as the stage's alignment says.
// No-scale: one stage unit per window point (`pixelRatio` drawable pixels).
StageView fitStage(double width, double height, Stage::ScaleMode mode, Stage::Align align,
                   double pixelRatio = 1);

}  // namespace yt::frontend
