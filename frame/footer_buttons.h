// The game footer `vorn.footer` and its buttons.
//
// GAME_FOOTER (class p.classes.footer): children `retry`
// (RETRY_BUTTON) and `f_skip` (SKIP_BUTTON); with the row's `howTo` also
// `f_how_to` (HOWTO_BUTTON, howto_button.h); and the game's own buttons of
// `footer.buttons` (an album button, a medal button ...). Created anew at
// every game start by the container's timeline.
//
// RETRY_BUTTON `vorn.footer.retry`, inner button `retry_btn`. Labels: frame
// 1 (rest), "on" and "tenmetsu" (listening; "tenmetsu" blinks), "off" (stops
// listening, goes to "off_stay"), "off_stay". A tap (earlier generation):
// stop all sounds, "f_push", now_bgm = retryMusic, vorn_chu = 0, f_skip
// "off", panel_zumi_i = 0, junban empty, all_mc_stop_F, the container plays
// from "retry" (the game start rebuilds the game at once), skip_off_F, and
// the new game's retry button goes to "off": after a retry it listens again
// only when the new tray has dealt. The later generation's tap: the old game
// is closed (its clips act on nothing from now on), stop all sounds,
// "f_push", bgm_F(retryMusic), (footer.retryRestsSequencer: the sequencer to
// "stay"), f_skip "off", panel_zumi_i = 0, junban empty, the curtain `maku`
// plays "retry", stage rate and fps_i = fps_org, the free panels locked, and
// the button to "off"; the curtain restarts the game (curtain.h).
//
// SKIP_BUTTON `vorn.footer.f_skip`, inner buttons `skip_btn` (shown in "on")
// and `skip_push_btn` (shown in "on_push"). Labels "off" (frame 1, resting),
// "on" (fast-forward offered), "on_push" (running at fps_fff). A tap on
// `skip_btn`: "f_push", stage rate fps_fff, "on_push"; on `skip_push_btn`:
// "f_push", stage rate fps_org, "on". It never writes fps_i. With
// footer.skipOnFlag it keeps `vorn.skip_on` (true only at "on_push") and the
// tap on `skip_btn` also plays footer.skipSound; footer.skipCue is a clip
// of the game's shown at "on_push" as `cue`.
#pragma once

#include <memory>

#include "frame/game_params.h"
#include "runtime/clip.h"
#include "runtime/timeline.h"

namespace yt::frame {

class GameContainer;

class GameFooter : public Clip {
 public:
  explicit GameFooter(const GameParams& params);
  static Timeline buildTimeline(const GameParams& p);

 protected:
  GameFooter(const GameParams& params, const Timeline& timeline);

 private:
  const GameParams& params_;
};

class RetryButton : public Clip {
 public:
  explicit RetryButton(const GameParams& params);
  static Timeline buildTimeline(const GameParams& p);
  void click_F();

 protected:
  RetryButton(const GameParams& params, const Timeline& timeline);
  void onListen();  // "on", "tenmetsu"
  void onOff();     // "off"
  void frameChanged() override;
  // The tap of the game's generation.
  virtual void retryGame(GameContainer& g);
  // The later generation's tap: the curtain restarts the game.
  void retryBehindCurtain(GameContainer& g);

 private:
  const GameParams& params_;
};

class SkipButton : public Clip {
 public:
  explicit SkipButton(const GameParams& params);
  static Timeline buildTimeline(const GameParams& p);
  void click_skip_F();       // on `skip_btn`
  void click_skip_push_F();  // on `skip_push_btn`

 protected:
  SkipButton(const GameParams& params, const Timeline& timeline);
  virtual void onOff();
  virtual void onOn();
  virtual void onPush();

 private:
  // skip_on follows the button's state in the games whose row asks for it.
  void keepSkipOn(bool running);
  const GameParams& params_;
};

}  // namespace yt::frame
