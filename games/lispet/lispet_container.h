// LISPET_CONTAINER: the winter puzzle's `vorn`. Besides the common contract
// it holds the scene flags through which the items set each other off, the
// hand-over of a snow flake's start position, the flake factory, and the
// ground, the starry sky and the all-MAX celebration as its own children.
#pragma once

#include "frame/game_container.h"

namespace yt::lispet {

class LispetContainer : public frame::GameContainer {
 public:
  LispetContainer();

  // Scene flags, 0 or 1; each rises at most once per game, all are 0 after
  // every game start.
  int hobit_ok = 0;    // the hobbit has come (item p3's first replay)
  int star = 0;        // the star is out in the cloud
  int starGet_ok = 0;  // the cloud has finished snowing on the small trees
  int starGet = 0;     // the star route has run in this game
  int dengen = 0;      // the tree's power is on

  // A snow emitter's position for the flake it asks for (never reset).
  double snow_X = 0;
  double snow_Y = 0;

  // A new SNOW_UP flake, topmost in `parent`, at snow_X (give or take 25)
  // and snow_Y.
  void dupli_snow(Clip& parent);

 protected:
  void resetGameFlags() override;
};

// The LISPET game shown, when `self` belongs to it.
LispetContainer* lispetGame(const Clip& self);

}  // namespace yt::lispet
