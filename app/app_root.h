// APP_ROOT: the outermost clip. Holds the shown screen `vorn`, the shell's
// effect stage `s_se`, the app footer, the sound switches and the store
// "iroiro".
#pragma once

#include <string>

#include "app/member_stores.h"
#include "app/screen.h"
#include "runtime/clip.h"

namespace yt {
class Store;
}

namespace yt::app {

// Where the root stands on its own timeline.
constexpr int kRootTitleFrame = 6;       // "title_gamen"
constexpr int kRootFirstGameFrame = 10;  // the game labels follow, one frame each
// Where the app footer strip stands on the stage; the 52 px below it are
// left to the advert banner.
constexpr double kFooterTop = 692;
constexpr double kFooterHeight = 56;

class AppRoot : public Clip {
 public:
  AppRoot();
  // The stage's root when it is the app's root, else nullptr. Every game
  // clip asks this before it acts ("the root is reachable").
  static AppRoot* get();

  // The screen shown (the root's child `vorn`), or nullptr.
  Screen* vorn() const;

  std::string lang_i;
  int fps_org = 17;
  bool se_on = false;
  bool bgm_on = false;
  bool back_mae_bgm = false;
  bool back_mae_se = false;
  // The stores the root holds, by member name ("S_iroiro").
  MemberStores stores;
  Store* S_iroiro() const { return stores.named("S_iroiro"); }

  void banner_F();
  void deactivate_F();
  void activate_F();
  // Plays an effect of the shell on the root's own `s_se` while effects are on.
  void se_F(const std::string& label);
  // Store operations; `member` names the root member holding the store ("S_iroiro").
  void save_F(const std::string& member, const std::string& key, const Value& value);
  void shoki_F(const std::string& member, const std::string& key, const Value& value);
  void shoki_all_F();

 private:
  static const Timeline& frameTable();
  void onSetup();      // frame 1
  void onStart();      // frame 2
  void onTitle();      // "title_gamen"
  void onGameLabel();  // a game's label

  // Set by a focus loss, cleared by the activation that follows it.
  bool in_background_ = false;
};

}  // namespace yt::app
