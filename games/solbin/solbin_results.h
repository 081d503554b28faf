// The end of a SOLBIN game: the results clock `maku.tokei`, the all-MAX
// congratulation `maku.cong`, and the medal `k<n>` inside every kid clip
// with its spin counter.
//
// Results clock SOLBIN_RESULTS_CLOCK (frames of its timeline):
//   1 medal_i = 0, "stay"          17 every registered kid clip and prop
//   "on" (3), 9..16 ticks             plays from "hantei"; cong to "stay"
//   27..32 ticks, 33 "lv_up"       37 nobody new: kids "on", retry
//   "medal_on" (38) starts the next  "tenmetsu", "stay"
//   queued medal; 39..43 pace the next start by the medals still waiting
//   (more than 20, 15, 10, 5: 1, 2, 3, 4 frames later; else 5).
//
// Medal SOLBIN_KID_MEDAL: frame 1 records a new child (its instance name
// `k<n>` is the store key) and queues it; "on" spins (wait on 8), "teishi"
// halts (wait on 27), "kieru" vanishes and returns to frame 1 on 55.
#pragma once

#include <string>

#include "runtime/clip.h"
#include "runtime/timeline.h"

namespace yt::solbin {

class SolbinResultsClock : public Clip {
 public:
  SolbinResultsClock();
  static const Timeline& timeline();
  int medal_i = 0;  // queued medals started so far in this run
  // Starts the next queued medal, or ends the clock.
  void medal_hantei_F();

 protected:
  void frameChanged() override;

 private:
  void onFirstFrame();
  void tick(const char* sound);
  void onJudging();
  void onNobodyNewCheck();
  void onMedalOn();
  void paceAbove(int waitingAbove);
};

class SolbinKidMedal : public Clip {
 public:
  SolbinKidMedal();
  static const Timeline& timeline();
  int kurukuru_i = 0;
  int kurukuru_max = 1;
  std::string tobisaki = "teishi";

 protected:
  void frameChanged() override;

 private:
  void onFirstFrame();
  void onSpinWait();
  void onHaltSound();
  void onHaltWait();
  void onVanishSound();
};

}  // namespace yt::solbin
