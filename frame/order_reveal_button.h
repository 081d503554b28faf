// ORDER_REVEAL_BUTTON: the tray child `junban_saihyouzi` (FOBREL, WINTAM,
// LISPET; the row's tray.orderReveal). A tap on its button `junban_btn`
// makes every panel's order number fully opaque again; one use per showing.
// Labels: "stay" (frame 19, listening).
#pragma once

#include "runtime/clip.h"
#include "runtime/timeline.h"

namespace yt::frame {

class OrderRevealButton : public Clip {
 public:
  OrderRevealButton();
  int i = 0;
  void click_F();

 private:
  static const Timeline& timeline();
  void onFirstFrame();
  void onStay();
};

}  // namespace yt::frame
