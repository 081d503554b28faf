// ORDER_SEQUENCER: the scene child `junban` (`vorn.all.junban`). Plays one
// turn: the new item's entry ("on", with "shutsugen"), then one step of
// every item placed before it, in placement order, then the scene's end().
// It waits on a stopped frame until the playing item calls junbanNext().
//
// How a game uses it: place it in the scene as
//   .child(params.classes.sequencer, "junban", first, last)
// Its frames come from the row's `sequencer` parameters:
//   1 "stay" (registers on its first showing), `setK` "start" (k = 1),
//   `entry`, `wait` (stop), "be", `step`.
// WINTAM sets `healingPass`: after the steps, k = 0 and "kaihuku", then the
// child `p` of every placed item plays in turn (`healStep`, waiting at
// "be2"); `skip1` / `skip2` of the container skip the pause. An item may
// lower `k` by one to be played again.
// LISPET's star route is the row's `afterSteps` hook (with "hobbit" and its
// frame 24 in `extraLabels` / `extraCode`).
// `secondStep` puts the step's code on a second frame too. With
// `closingClip`, the steps done, the sequencer plays on to `closingFrame`,
// where that scene child (a boss's turn) plays and ends the turn, and the
// sequencer rests at "stay". With the row's panel.helperPanel placed
// (`vorn.hobbit` 1), the steps done, the scene plays on instead of end().
// Without the game shown, the entry and step frames stop the sequencer.
#pragma once

#include "frame/game_params.h"
#include "runtime/clip.h"
#include "runtime/timeline.h"

namespace yt::frame {

class OrderSequencer : public Clip {
 public:
  explicit OrderSequencer(const GameParams& params);

  int k = 0;  // steps started this turn, plus one (healing pass: the index)

  const GameParams& params() const { return params_; }
  static Timeline buildTimeline(const GameParams& p);

 protected:
  OrderSequencer(const GameParams& params, const Timeline& timeline);
  void onFirstFrame();
  void onStart();       // k = 1
  void onEntry();       // the item named d_name plays "on"
  void onStep();        // next earlier item, or the healing pass / end
  void onSkip1Check();  // WINTAM
  void onSkip2Check();  // WINTAM
  void onHealStep();    // WINTAM
  void onClosing();     // sequencer.closingFrame
  // The steps are done: the row's hook, or the scene's end() and "stay".
  virtual void finishTurn();

 private:
  const GameParams& params_;
};

}  // namespace yt::frame
