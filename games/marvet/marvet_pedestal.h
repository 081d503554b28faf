// MARVET_PEDESTAL: the three pedestals `daiza01` … `daiza03` the digger
// builds; the waterfall and later the gold run down them.
#pragma once

#include "runtime/clip.h"

namespace yt::marvet {

class MarvetPedestal : public Clip {
 public:
  MarvetPedestal();
  // Set on daiza01 by the scene: at frame 5 the scene moves one frame on.
  int takusu = 0;

 protected:
  void frameChanged() override;

 private:
  void onFirstFrame();
  void onBuilt();
  void onSecondBuilt();
  void onGoldDone();
};

}  // namespace yt::marvet
