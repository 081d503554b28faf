// SNOW_UP: one snow flake, made by the container's dupli_snow. It falls for
// 17 frames from where it was made and then removes itself.
#pragma once

#include "runtime/clip.h"
#include "runtime/timeline.h"

namespace yt::lispet {

class SnowUp : public Clip {
 public:
  SnowUp();
  static const Timeline& timeline();

  // Where the fall starts, in the parent's coordinates.
  void startAt(double x, double y);

 protected:
  void frameChanged() override;

 private:
  void onFirstFrame();
  void onLanded();
  double startX_ = 0, startY_ = 0;
};

}  // namespace yt::lispet
