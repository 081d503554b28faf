// The small animators that keep a piece's face alive, each by chance:
//   TARQUEL_FRAME_TOGGLER (the body's `ppp`): changes the body's pose when
//     its countdown `k` runs out; 10 to 109 checks at rest, 5 to 9 while
//     carried or placed. A pick-up sets `k` to 0: the pose changes at the
//     next check.
//   TARQUEL_MOUTH_RANDOMIZER: inside a mouth, plays it "pakupaku" once after
//     1 to 200 checks, then idles.
//   TARQUEL_BLINK_RANDOMIZER: the eyes; a blink with chance 1 in 50 a frame.
#pragma once

#include "runtime/clip.h"

namespace yt::tarquel {

class TarquelFrameToggler : public Clip {
 public:
  TarquelFrameToggler();
  int k = 0;  // checks left before the pose changes

 private:
  static const Timeline& timeline();
  void onFirstFrame();
  void onCheck();
  void drawWait();
};

}  // namespace yt::tarquel
