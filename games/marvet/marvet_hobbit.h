// The digger's clips that the scene drives and that hand his turns back:
// the figure `h1` at his home, its sleepiness clip `nemuke` and the action
// clip `h_catch` (the catch game or the walk into the pipe).
#pragma once

#include <string>

#include "runtime/clip.h"

namespace yt::marvet {

// MARVET_HOBBIT, `h1`: falls asleep ("neru"), wakes ("okiru") and on waking
// chooses between the pipe and the catch game.
class MarvetHobbit : public Clip {
 public:
  MarvetHobbit();
  std::string koudou;  // "paip" or "catch_ball": the action chosen on waking

 protected:
  void frameChanged() override;

 private:
  void onFirstFrame();
  void onAwake();
  void onDecide();
  void onActionStart();
  void onFiguresTurnDone();
};

// MARVET_SLEEPINESS, `h1.nemuke`: the snoring loop. Its first loop ends the
// turn in which he fell asleep; `okiro` wakes him at the next check.
class MarvetSleepiness : public Clip {
 public:
  MarvetSleepiness();
  int shoki = 1;
  int okiro = 0;

 protected:
  void frameChanged() override;

 private:
  void onFirstFrame();
  void onWakeCheck();
  void onLoopEnd();
};

// MARVET_HOBBIT_ACTION, `h_catch`: the catch game with the figure, without
// end until the scene sets `chuushi`, or the walk into the pipe.
class MarvetHobbitAction : public Clip {
 public:
  MarvetHobbitAction();
  int shoki = 1;    // the first exchange of catch has not ended a turn yet
  int chuushi = 0;  // the scene asks the catch game to stop

  void chuushi_F();

 protected:
  void frameChanged() override;

 private:
  void onFirstFrame();
  void onHideTree();
  void onStopCheck();
  void onThrown();
  void onAnswer();
  void onShowTree();
  void onIntoPipe();
};

}  // namespace yt::marvet
