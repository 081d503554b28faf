#include "app/screen.h"

#include "app/app_root.h"

namespace yt::app {

void playOnShownScreen(const std::string& label) {
  AppRoot* root = AppRoot::get();
  if (!root) return;
  Screen* shown = root->vorn();
  if (!shown) return;
  if (root->bgm_on) {
    if (Clip* music = shown->s_bgm()) music->gotoAndPlay(label);
  }
  shown->now_bgm = label;
}

}  // namespace yt::app
