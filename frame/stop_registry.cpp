/*
 * Registers a clip with its live game once; `MC_shoki` is zeroed before the push, so a second call
 * returns false.
 */
#include "frame/stop_registry.h"

#include "frame/game_container.h"
#include "frame/live_game.h"

namespace yt::frame {

bool registerForStop(Clip& self) {
  GameContainer* g = liveGame<GameContainer>(self);
  if (!g || self.get("MC_shoki") == Value(0)) return false;
  self.set("MC_shoki", 0);
  g->mc_push_F(self);
  return true;
}

}  // namespace yt::frame
