// The bodies of `wom`, `coco` and `mam`, which share one shape of timeline:
// a rest ("stay", frame 1), an action ("jump": a jump, or `mam`'s swat)
// with its sound, and a tumble ("zute") whose count brings the body back to
// rest six frames after it starts, unless the game is over.
#pragma once

#include <string>

#include "runtime/clip.h"

namespace yt::humbray {

class HumbrayContainer;

struct ActionBodyRow {
  const char* character;  // "wom", "coco", "mam"
  int actionEnd;          // goes back to "stay"
  int soundFrame;
  const char* sound;
  int zute;        // the tumble's label
  int countFrame;  // starts the tumble count
  int frames;
  // Whether the rest frame attaches the character's tap handler (`wom` and
  // `coco`; `mam`'s is attached by the container), and whether the body
  // stops at rest even while a start is in progress (`mam`).
  bool attachesTap;
  bool alwaysStops;
};

class HumbrayActionBody : public Clip {
 public:
  HumbrayActionBody(const ActionBodyRow& row, const Timeline& timeline);

  long long k = 0;  // the tumble count
  long long k_ok = 5;

  static Timeline buildTimeline(const ActionBodyRow& row);

 protected:
  // The character's action flag (`wom_j`, `coco_j`, `mam_j`).
  int& actionFlag(HumbrayContainer& g) const;
  // How high the figure is lifted on a frame of the action (jumps).
  virtual double lift(int) const { return 0; }
  // The figure on a frame, feet at the origin.
  virtual std::vector<Shape> figure(int frame) const = 0;
  void frameChanged() override;
  const ActionBodyRow& row() const { return row_; }

 private:
  void onRest();
  void onActionSound();
  void onActionEnd();
  void onTumble();
  void tumbleFrame();

  const ActionBodyRow& row_;
};

}  // namespace yt::humbray
