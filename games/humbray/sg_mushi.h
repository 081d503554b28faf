// SG_MUSHI, the insects of lane 2: a cockroach ("goki") that `mam` must
// swat, or a beetle ("kabuto") it must leave alone, each as likely. Insects
// crawl at a fixed 9 a frame and are judged on meeting `mam`, never at the
// judge line: a cockroach is caught when its box meets `mam`'s during a
// swat and is a miss once its reference point is inside `mam`'s box while
// `mam` rests; a beetle is decided on the first frame it touches `mam`.
#pragma once

#include <string>

#include "games/humbray/humbray_obstacle.h"

namespace yt::humbray {

class SgMushi : public HumbrayObstacle {
 public:
  SgMushi();
  static const Timeline& timeline();

  std::string zokusei = "goki";

 protected:
  void frameChanged() override;
  void startCopy() override;
  void step(HumbrayContainer& g) override;
};

}  // namespace yt::humbray
