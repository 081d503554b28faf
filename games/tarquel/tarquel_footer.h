// TARQUEL_FOOTER (`vorn.footer`): the best text `best_i` ("BEST/--" until a
// game is cleared, then "BEST/" and the fewest drags), the drag counter
// `kaisu_i` and the retry button `retry`. It lives through every restart.
//
// TARQUEL_RETRY_BUTTON (`retry`, the button proper `retry_btn`): frame 1 is
// inactive (no tap handler, until the first Start); "on" (frame 4) active;
// "tenmetsu" (frame 9) active and blinking.
#pragma once

#include "runtime/clip.h"

namespace yt::tarquel {

class TarquelFooter : public Clip {
 public:
  TarquelFooter();
  // Shows the stored best in `best_i`.
  void showBest();

 private:
  static const Timeline& timeline();
  void onFirstFrame();
};

}  // namespace yt::tarquel
