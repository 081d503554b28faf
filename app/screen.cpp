/*
 * Plays a screen's music subject to the root's switch.
 */
#include "app/screen.h"

#include "app/app_root.h"

namespace yt::app {

void Screen::playMusic(const std::string& label) {
  AppRoot* root = AppRoot::get();
  if (root && root->bgm_on) {
    if (Clip* music = s_bgm()) music->gotoAndPlay(label);
  }
  // Set even when nothing played, because activate_F reads it to resume the music.
  now_bgm = label;
}

void playOnShownScreen(const std::string& label) {
  AppRoot* root = AppRoot::get();
  if (!root) return;
  if (Screen* shown = root->vorn()) shown->playMusic(label);
}

}  // namespace yt::app
