// KESTRUM_CONTAINER: the root's `vorn` while KESTRUM runs. Besides the
// order-puzzle contract it holds the turn phase's state (trench, monsters,
// sea, the items' story flags) and the hero's state for the adventure, as
// loose members read by name, and the services the game's clips call.
#pragma once

#include <string>

#include "frame/game_container.h"

namespace yt::kestrum {

class KestrumContainer : public frame::GameContainer {
 public:
  KestrumContainer();

  // Draws the status bar's hearts: heart_full slots, heart of them full.
  void heart_set_F();
  // Adds `delta` to `<name>_i` and shows it in the status bar's `<name>_txt`.
  void st_set_F(const std::string& name, double delta);
  // The close of an adventure: fast-forward off, the retry button blinks.
  void omake_on_F();

 protected:
  void resetGameFlags() override;
  void onGameStart() override;
};

// The KESTRUM game shown, when `self` belongs to it; else nullptr.
KestrumContainer* kestrumGame(const Clip& self);

// The clip at a dotted path under the scene `vorn.all`, or nullptr.
Clip* sceneClip(KestrumContainer& g, const std::string& path);

}  // namespace yt::kestrum
