// "The root is reachable and this clip still belongs to the game shown."
//
// How a game uses it: every frame script, handler and per-frame listener of
// a game clip that touches the game's state starts with
//
//   auto* g = frame::liveGame<FobrelContainer>(*this);
//   if (!g) return;
//
// A clip of a game that was left (its container replaced by the title) or of
// a game that was restarted (its clips are re-created at every game start,
// so an old clip is off the display tree) gets nullptr and acts on nothing.
// So does a clip of a game closed for a restart behind the curtain, until
// the game start (GameContainer::closeGame).
#pragma once

#include "app/app_root.h"
#include "frame/game_container.h"
#include "runtime/clip.h"

namespace yt::frame {

// The shown screen (`vorn`) when `self` is on the live display tree under it.
app::Screen* liveScreen(const Clip& self);

// The shown container as T when `self` is on the live display tree under it
// and the container is a T; else nullptr.
template <class T = GameContainer>
T* liveGame(const Clip& self) {
  return dynamic_cast<T*>(liveScreen(self));
}

}  // namespace yt::frame
