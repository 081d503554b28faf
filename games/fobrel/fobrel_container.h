// FOBREL_CONTAINER: the creature puzzle's `vorn`. Besides the common contract
// it holds the game flags through which the six items set each other off,
// and makes the jet puffs of item 3.
#pragma once

#include <string>

#include "frame/game_container.h"

namespace yt::fobrel {

class FobrelContainer : public frame::GameContainer {
 public:
  FobrelContainer();

  // A new JET_KEMURI, the topmost child of `parent`.
  void dupli_jet(Clip& parent);

  // Clips of the scene that the items reach by name (nullptr when absent).
  Clip* scene() const { return child("all"); }
  Clip* sceneClip(const std::string& path) const;

 protected:
  void resetGameFlags() override;
};

// The FOBREL game shown, when `self` belongs to it; else nullptr.
FobrelContainer* fobrelGame(const Clip& self);
// The same, but a clip of a game that is no longer shown stops where it is.
FobrelContainer* gameOrStop(Clip& self);
// The first frame of a stoppable clip: it registers for stop-all once, or,
// when its game is no longer shown, stops where it is.
FobrelContainer* registerOrStop(Clip& self);

}  // namespace yt::fobrel
