// PANEL_TRAY: the container child `panel`. Deals the panels `p1`…`pN` in a
// random order, starts the first music, switches the retry button on and
// lets the panels listen; from "finish" calls every panel's roll-call and
// judges the game.
//
// How a game uses it: the standard container timeline places it (class
// params.classes.tray); a game sends it to "finish" from its
// all-MAX ending when that is over. The row's `tray` parameters give its
// frames, the verdict rule and the hooks:
//   frame 1          registers (WINTAM: listens on `skip_btn` and waits;
//                    tray.waitsForIntro: waits while yazirushi_zumi_tsuujou
//                    is false)
//   frame 2          shuffle (p_array); "retry" with tray.waitsForIntro. A
//                    tray deals once: a later arrival goes on with its deal
//   "on" (3), `reveal`, `loop`   one panel per pass
//   `ready`          stop, bgm_F(firstMusic), retry "on", (the intro arrow
//                    "off"), panels "on_stay", the first visit's how-to
//                    (howto_button.h); once. `ready` == `loop`: in the
//                    loop's last pass
//   "finish", `rollCallStart`, "be", `rollCall`   roll-call, then the end
//                    the row's tray.end names: the verdict (its sound, and
//                    its badge in the footer: verdict_badge.h), the cheer
//                    and the results (47, 48), or the hand-over to the
//                    scene's arrow and hero (67, 68). Once per game: from
//                    "finish" on no panel takes a tap, and a second
//                    "finish" repeats nothing.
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

  // The roll-call has begun ("finish"): no panel takes a tap any more.
  bool rollCallBegun() const { return rollCallBegun_; }

  const GameParams& params() const { return params_; }
  static Timeline buildTimeline(const GameParams& p);

  // The level-sum verdict: "braboo" above, "boo" below the row's bounds.
  static void levelSumVerdict(PanelTray& tray, GameContainer& g);
  // The sum of the final levels, "MAX" counting as the cap; fills c, c_all.
  int countLevels(GameContainer& g);

 protected:
  PanelTray(const GameParams& params, const Timeline& timeline);
  void onRegister();  // frame 1
  void onShuffle();   // frame 2
  void onReveal();    // `reveal`
  void onLoop();      // `loop`
  void onReady();     // `ready` (or the loop's last pass)
  void onFinish();    // "finish": no panel takes a tap any more
  void onRollCallStart();
  void onRollCall();
  void onCheer();  // TrayEnd::CheerThenResults
  void onResults();
  void onSceneArrow();  // TrayEnd::HandOverToScene
  void onHero();
  virtual void judge(GameContainer& g);  // verdict, afterVerdict, retry, game_owari

 private:
  void onSkipOpening();  // WINTAM's skip_btn
  const GameParams& params_;
  bool dealt_ = false;
  bool readyDone_ = false;
  bool rollCallBegun_ = false;
  bool rollCallCounted_ = false;
  bool ended_ = false;
};

}  // namespace yt::frame
