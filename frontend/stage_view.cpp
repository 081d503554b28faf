/*
 * Picks one scale for both axes, then derives the offsets from it.
 */
#include "frontend/stage_view.h"

#include <algorithm>

namespace yt::frontend {

StageView fitStage(double width, double height, Stage::ScaleMode mode, Stage::Align align,
                   double pixelRatio) {
  StageView v;
  if (mode == Stage::ScaleMode::NoScale) {
    v.scale = pixelRatio > 0 ? pixelRatio : 1;
  } else {
    // The tighter axis decides: 960x800 gives min(2, 1) = 1.
    v.scale = std::min(width / kStageWidth, height / kStageHeight);
  }
  // A window shrunk to nothing still maps points somewhere sensible.
  if (!(v.scale > 0)) v.scale = 1e-3;
  // Negative when the scaled stage is wider than the window, which cuts both sides equally.
  v.offsetX = (width - kStageWidth * v.scale) / 2;
  v.offsetY = align == Stage::Align::Center ? (height - kStageHeight * v.scale) / 2 : 0;
  return v;
}

}  // namespace yt::frontend
