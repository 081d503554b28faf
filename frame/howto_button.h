// HOWTO_BUTTON: the game footer's `f_how_to` (later generation). Opens and
// closes the game's how-to sheet; on a first visit the tray shows it (or
// only makes the button usable) once the first deal is done.
//
// How a game uses it: the row's `howTo` names the store member that keeps
// the first-visit flag "how_to_shoki", the flag's value once the first
// showing is done, whether the tray opens the sheet itself, and the sheet's
// class. The game footer then holds the button; nothing else to do.
//
// Timeline (children: `btn_on` in "pre_on" and "on", `btn_off` and the
// sheet `ppp` in "on_push"):
//   1          while the game is shown: "pre_on" while the first showing is
//              still due (the stored flag is not the done value), else "on"
//   "pre_on"   not listening; the tray moves it on
//   "on"       listens on `btn_on`: "f_push", to "on_push"
//   "on_push"  the sheet is open; listens on `btn_off`: "f_push", to "on"
#pragma once

#include "frame/game_params.h"
#include "runtime/clip.h"
#include "runtime/timeline.h"

namespace yt::frame {

class GameContainer;

class HowToButton : public Clip {
 public:
  explicit HowToButton(const GameParams& params);
  static Timeline buildTimeline(const GameParams& p);

  void click_on_F();   // on `btn_on`
  void click_off_F();  // on `btn_off`

 protected:
  HowToButton(const GameParams& params, const Timeline& timeline);
  void onFirstFrame();
  void onOn();
  void onPush();
  void frameChanged() override;

 private:
  const GameParams& params_;
};

// Whether the how-to sheet's first showing is still due in this game's
// store (false for a game without a how-to button).
bool howToFirstShowingDue(GameContainer& g);

// The tray's step at the end of a first visit's first deal: while the first
// showing is due, `f_how_to` opens its sheet ("on_push") or becomes usable
// ("on"), and the store keeps that the showing is done.
void offerHowToOnFirstVisit(GameContainer& g);

}  // namespace yt::frame
