// PANEL_BUTTON: one panel of the tray (`vorn.panel.p<n>`). A tap on a free
// panel records the placement and locks the other free panels; the end of
// its "go" starts the order sequencer; "finish" shows the order number and
// the item's final level.
//
// Instance names inside a panel (scripts tap `vorn.panel.p3.p_btn`):
//   p_btn        the tap area
//   panel        the face; its child `p` has the label "max" (MAX picture)
//   junban_txt   the order number ("01" … "10")
//   lvl_txt      the final level ("Lvl.3", "Lvl.MAX")
// Labels: "on" (16 to 18, so that the reveal ends on frame 19 before the
// tray is ready), "on_stay" (frame 22: listening), "kinshi" (frame 32:
// locked, not listening), "go" (40; frame 44 drops the item with
// panel.dropsItem, frame 47 shows the order number, frame 53 starts the
// turn), "finish" (56; frame 60 the roll-call).
// A panel listens only while it rests at "on_stay", and not once the tray's
// roll-call has begun. The row's panel.helperPanel is placed by its tap but
// kept out of `junban`: it sets `vorn.hobbit` to 1.
#pragma once

#include "frame/game_params.h"
#include "runtime/clip.h"
#include "runtime/text_field.h"
#include "runtime/timeline.h"

namespace yt {
class TextField;
}

namespace yt::frame {

class GameContainer;

class PanelButton : public Clip {
 public:
  explicit PanelButton(const GameParams& params);

  int panel_zumi_i = 0;  // own order number + 100 (plain number without twoDigitOrder)

  // The panel's number, from its name ("p3" -> 3, "p10" -> 10); 0 if none.
  int number() const;
  // The order number as shown ("01", "10"; "" before the panel is placed).
  std::string orderText() const;
  TextField* junban_txt() const;
  TextField* lvl_txt() const;

  const GameParams& params() const { return params_; }
  static Timeline buildTimeline(const GameParams& p);

  // The tap, as the listener on `p_btn` runs it.
  void click_F();

 protected:
  PanelButton(const GameParams& params, const Timeline& timeline);
  void onRevealEnd();            // 19
  void onStay();                 // 22: listen
  void onLocked();               // 32: stop listening
  void onGo();                   // "go": stop listening
  void onDrop();                 // 44: panel.dropsItem
  void onOrderShown();           // 47
  void onGoEnd();                // 53
  void onFinish();               // 60
  void frameChanged() override;  // the look follows the state

 private:
  void build();
  const GameParams& params_;
};

}  // namespace yt::frame
