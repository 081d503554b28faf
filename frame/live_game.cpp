#include "frame/live_game.h"

namespace yt::frame {

app::Screen* liveScreen(const Clip& self) {
  app::AppRoot* root = app::AppRoot::get();
  if (!root) return nullptr;
  app::Screen* shown = root->vorn();
  if (!shown) return nullptr;
  for (const Clip* c = &self; c; c = c->parent()) {
    if (c == shown) return shown->parent() == root ? shown : nullptr;
  }
  return nullptr;
}

}  // namespace yt::frame
