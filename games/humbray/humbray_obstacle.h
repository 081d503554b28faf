// The obstacle classes SG_IWA (rock), SG_MUSHI (insect), SG_ANA (hole) and
// SG_MOGURA (mole). Each class plays two roles:
//   the spawner, the placed instance named "<kind>_org": it never moves and
//     never judges; from "non" to "off" it draws once a frame and, when the
//     draw is 0 and its lane is open, has the container make a copy;
//   a copy, every instance the container's `dupli` makes: from "stay" it
//     moves left each frame, is judged against the lane's character, opens
//     its lane again and removes itself at the left edge or at the next
//     start or reset.
// A copy never runs spawner code, and a removed copy never steps again.
#pragma once

#include <string>

#include "runtime/clip.h"

namespace yt::humbray {

class HumbrayContainer;

// Where a kind's timeline stops and starts its per-frame work.
struct ObstacleFrames {
  int stay;  // a copy moves
  int non;   // a spawner draws
  int off;   // a spawner stops
  int ok;    // the insect's "ok" (judged); 0 for the other kinds
};

class HumbrayObstacle : public Clip {
 public:
  HumbrayObstacle(const char* kind, int lane, const ObstacleFrames& frames,
                  const Timeline& timeline);

  // Spawner members.
  std::string SG_name;
  long long k_org = 100;
  long long k = 100;
  long long kkk = 0;
  // Copy members.
  int iwa_ok_i = 1;
  int miss_i = 1;
  int score_i = 1;
  long long iwa_ok_k = 0;

  const std::string& kind() const { return kind_; }
  std::string laneText() const { return std::to_string(lane_); }
  bool spawner() const { return spawner_; }

  // The timeline every kind shares, with its own frames.
  static Timeline buildTimeline(const ObstacleFrames& f);

 protected:
  // The copy's own start (the insect draws its kind).
  virtual void startCopy() {}
  // One step of a copy on the field, while the game is not over.
  virtual void step(HumbrayContainer& g);
  // Rock, hole, mole: whether this copy hits its character now.
  virtual bool hitsCharacter(HumbrayContainer& g) const;
  // Mole: the lane opens once the copy is past the mole line.
  virtual bool opensLane(HumbrayContainer& g) const;
  // The character that this copy's miss tumbles.
  virtual const char* character() const;
  // Leaves at the left edge: counted off the field, removed.
  bool leaveAtLeftEdge(HumbrayContainer& g);
  void stopStepping();

 private:
  void onFirstFrame();
  void onStay();
  void onNon();
  void onOff();
  void drawFrame();
  void copyFrame();

  std::string kind_;
  int lane_;
  ObstacleFrames frames_;
  bool spawner_ = false;
  double width_ = 0;
};

}  // namespace yt::humbray
