// HUMBRAY_CHARACTER_WRAPPER: one of the four characters of the field (the
// instance `wom`, `mam`, `coco` or `tama`) around its body `p`. The wrapper
// shows a miss: an obstacle (or `tama`'s stand-still limit) sets `miss` to
// 1, and the wrapper blinks for five frames and sends the body to its
// tumble.
#pragma once

#include <string>

#include "runtime/clip.h"

namespace yt::humbray {

class HumbrayCharacterWrapper : public Clip {
 public:
  HumbrayCharacterWrapper();

  int miss = 0;    // 1 from a hit until the blink ends
  int zute_i = 0;  // how often this blink sent the body to its tumble
  int k = 0;       // frames of the blink
  int k_ok = 5;
  int kkk = 0;         // which transparency comes next
  std::string miss_i;  // `mam` only: "goki" or "kabuto", the insect behind its last miss

  // The body `p`, made on first need from the instance name ("wom" makes a
  // HUMBRAY_WOM_BODY, …): the container may reach it before the wrapper's
  // own first frame has run.
  Clip* body();

 private:
  static const Timeline& frameTable();
  void onFirstFrame();
  void blinkFrame();
  void resetBlink();
};

}  // namespace yt::humbray
