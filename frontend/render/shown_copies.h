// What one target shows of the clips painted into it as bitmap copies on
// whole pixels. Such a clip that then moves by less than a pixel would be
// copied to the very same pixels again: the window asks here whether a
// clip that has only moved can be left as it is.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "frontend/render/placement.h"

namespace yt::render {

class ShownCopies {
 public:
  // Whether `c` would now be painted exactly as it was last painted into
  // the target: a clip without children, last painted as a copy, whose
  // drawing, alpha, colours, scale and whole-pixel place are all the same.
  bool showsAsPainted(const Clip& c) const;

  // Kept by the tree walk as it paints into the target.
  void beginWhole(const Matrix& stageToDevice);  // a redraw of all of it
  void beginPartial(const Matrix& stageToDevice);
  void painted(const Clip& c, const Placement& p, double x0, double y0);  // as a copy at (x0, y0)
  void paintedOtherwise(const Clip& c);

 private:
  struct Copy {
    uint64_t drawing;
    Placement placed;  // with whole-pixel offsets
  };
  std::unordered_map<const Clip*, Copy> copies_;
  Matrix stageToDevice_;
};

}  // namespace yt::render
