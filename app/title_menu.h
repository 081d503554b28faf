// TITLE_MENU: the screen at the root's "title_gamen": one button per game
// (`btn_fobrel`, ...) that takes the whole app to that game's label, and a
// music stage that never plays music.
#pragma once

#include <string>

#include "app/games.h"
#include "app/screen.h"

namespace yt::app {

class TitleMenu : public Screen {
 public:
  TitleMenu();
  void bgm_F(const std::string& label) override { playOnShownScreen(label); }
  // The shared first half of every game button's click.
  void click_common_F();

 private:
  static const Timeline& frameTable();
  void onFirstFrame();
  void onGameClick(const GameEntry& game);
};

}  // namespace yt::app
