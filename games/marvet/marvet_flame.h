// MARVET_FLAME (`p10.hi`): the fire's flame. It flickers in a loop and,
// once a lap, looks at what the fire asked of it: a puff, which ends the
// fire's turn, or the jump.
#pragma once

#include "runtime/clip.h"

namespace yt::marvet {

class MarvetFlame : public Clip {
 public:
  MarvetFlame();
  static const Timeline& timeline();

  int go_on = 0;  // 0 nothing, 1 a puff, 2 the jump

 protected:
  void frameChanged() override;

 private:
  void onFirstFrame();
  void onLap();
  void onPuffed();
};

}  // namespace yt::marvet
