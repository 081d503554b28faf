// PANEL_TRAY: the container child `panel`. Deals the panels `p1`…`pN` in a
// random order, starts the first music, switches the retry button on and
// lets the panels listen; from "finish" calls every panel's roll-call and
// judges the game.
//
// How a game uses it: the standard container timeline places it (class
// params.classes.tray); a game sends it to "finish" from its
// all-MAX ending when that is over. The row's `tray` parameters give its
// frames, the verdict rule and the hooks:
//   frame 1          registers (WINTAM: listens on `skip_btn` and waits)
//   frame 2          shuffle (p_array)
//   "on" (3), `reveal`, `loop`   one panel per pass
//   `ready`          bgm_F(firstMusic), retry "on", panels "on_stay", stop
//   "finish", `rollCallStart`, "be", `rollCall`   roll-call, then verdict
//                    (its sound, and its badge in the footer: verdict_badge.h)
// Children: `p1`…`pN` (PANEL_BUTTON), `junban_saihyouzi`
// (ORDER_REVEAL_BUTTON), WINTAM's `skip_btn`.
#pragma once

#include <vector>

#include "frame/game_params.h"
#include "runtime/clip.h"
#include "runtime/timeline.h"

namespace yt::frame {

class GameContainer;

class PanelTray : public Clip {
 public:
  explicit PanelTray(const GameParams& params);

  std::vector<int> p_array_org;  // panel numbers not yet drawn
  std::vector<int> p_array;      // reveal order still to show
  int kkk = 0;                   // the index drawn
  int k = 1;                     // next panel of the roll-call
  std::vector<int> c;            // c1…cN: final levels as counted ("MAX" = cap)
  int c_all = 0;

  const GameParams& params() const { return params_; }
  static Timeline buildTimeline(const GameParams& p);

  // The level-sum verdict: "braboo" above, "boo" below the row's bounds.
  static void levelSumVerdict(PanelTray& tray, GameContainer& g);
  // The sum of the final levels, "MAX" counting as the cap; fills c, c_all.
  int countLevels(GameContainer& g);

 protected:
  PanelTray(const GameParams& params, const Timeline& timeline);
  void onRegister();     // frame 1
  void onShuffle();      // frame 2
  void onReveal();       // `reveal`
  void onLoop();         // `loop`
  void onReady();        // `ready`
  void onRollCallStart();
  void onRollCall();
  virtual void judge(GameContainer& g);  // verdict, afterVerdict, retry, game_owari

 private:
  void onSkipOpening();  // WINTAM's skip_btn
  const GameParams& params_;
};

}  // namespace yt::frame
