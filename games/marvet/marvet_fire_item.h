// MARVET_FIRE_ITEM (`p10`): the fire. Lit at its placement, it burns for
// three turns, turns big at the fourth, puffs at its turns five to eight and
// jumps at the ninth: into the bowl at level 2, into the full pond, or up,
// which brings the drought. Under the installed pot ("tsubo_ok") it only
// rests and passes.
#pragma once

#include "frame/scene_item.h"

namespace yt::marvet {

class MarvetFireItem : public frame::SceneItem {
 public:
  MarvetFireItem();
  static const Timeline& timeline();

  int k = 0;      // puffs so far
  int k_max = 4;  // puffs before the jump

  // The flame's puff has ended the fire's turn.
  void puffDone();

 protected:
  void frameChanged() override;

 private:
  void onLit();
  void onStepStarts();
  void onHandOn();
  void onBig();
  void onPuffOrJump();
  void onFlameJumps();
  void onJumped();
  void onIntoThePond();
  void onDrought();
  void onUnderThePot();
  // Ends the step here unless a clip the fire hands over to ends it.
  void handOnStep();

  // A step runs and has not handed the turn on yet. The pot's installation
  // may send the fire to "tsubo_ok" in the middle of one: that step still
  // hands the turn on.
  bool stepping_ = false;
};

}  // namespace yt::marvet
