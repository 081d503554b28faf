// CURTAIN: the later generation's container child `maku`. It closes over
// the scene when the player retries and restarts the game behind it.
//
// How a game uses it: nothing to do. The standard container timeline places
// it (class params.classes.maku) from the first frame through the guard
// frame, so it lives across game starts; the later generation's retry plays
// it from "retry". It never registers, so a stop-all never stops it.
//
// Timeline:
//   1          go to "stay" and stop
//   "stay" 2   rest (open, invisible, takes no taps)
//   "retry" 3  closing: the old game stays on screen, its free panels locked
//   30         stops every registered clip
//   31         stops them again, then restarts: the container plays from
//              "retry" (the game start re-creates scene, tray and footer);
//              with curtain.restartsTray the new tray plays from "retry" and
//              the curtain rests at "stay"; else it plays on, opening, and
//              its last frame wraps to frame 1, which sends it to "stay"
#pragma once

#include "frame/game_params.h"
#include "runtime/clip.h"
#include "runtime/timeline.h"

namespace yt::frame {

class Curtain : public Clip {
 public:
  explicit Curtain(const GameParams& params);
  static Timeline buildTimeline(const GameParams& p);

 protected:
  Curtain(const GameParams& params, const Timeline& timeline);
  void onFirstFrame();
  void onClosed();   // 30
  void onRestart();  // 31
  void frameChanged() override;

 private:
  const GameParams& params_;
};

}  // namespace yt::frame
