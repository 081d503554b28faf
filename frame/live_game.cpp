#include "frame/live_game.h"

namespace yt::frame {

app::Screen* liveScreen(const Clip& self) {
  app::AppRoot* root = app::AppRoot::get();
  if (!root) return nullptr;
  app::Screen* shown = root->vorn();
  if (!shown) return nullptr;
  const Clip* below = nullptr;  // the child of `shown` that `self` is in
  for (const Clip* c = &self; c; below = c, c = c->parent()) {
    if (c != shown) continue;
    if (shown->parent() != root) return nullptr;
    // A game closed for a restart: only what outlives the game still acts.
    auto* game = dynamic_cast<GameContainer*>(shown);
    if (game && game->gameClosed() && below && !game->outlivesGame(*below)) return nullptr;
    return shown;
  }
  return nullptr;
}

}  // namespace yt::frame
