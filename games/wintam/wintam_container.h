// WINTAM_CONTAINER: the nursing puzzle's `vorn`. Besides the common contract
// it keeps the patient's health `hp`, the healing steps `heal` (the score)
// and the game flags through which the scene's clips talk to each other.
#pragma once

#include <string>

#include "frame/game_container.h"

namespace yt::wintam {

class WintamContainer : public frame::GameContainer {
 public:
  WintamContainer();

  // Chooses the music by `heal`: "Lv3" from 13, "Lv2" from 4.
  void BGM_change_heal();
  // A new smoke puff on the root, just above the game, at stage x, y.
  void dupli_kemuri(double x, double y, const std::string& tag);

  // Scene clips the game's pieces reach by name.
  Clip* area() const { return find("all.ons"); }
  Clip* patient() const { return find("all.ons.p"); }
  Clip* meterDriver() const { return find("all.ons.meter.scpt_meter"); }

 protected:
  void resetGameFlags() override;
};

// A healing step: 5 more `hp`, and the meter driver follows. The turn goes
// on when the meter has settled (unless a longer sequence holds it).
void healingStep(WintamContainer& g);

// The game shown, when `self` belongs to it.
WintamContainer* wintamGame(const Clip& self);

}  // namespace yt::wintam
