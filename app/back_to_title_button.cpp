// BACK_TO_TITLE_BUTTON: the app footer's way out of a game. Its click
// silences the game, moves the root to the title and the footer with it;
// nothing of the game is saved or reset on the way out.
#include "app/app_root.h"
#include "app/caption_button.h"
#include "app/footer_link_button.h"
#include "runtime/library.h"
#include "runtime/stage.h"

namespace yt::app {
namespace {

RegisterButtonLook regLook("BACK_LINK_BTN", captionLook("◀ TITLE", rgb(0xE5574A)));

class BackToTitleButton : public FooterLinkButton {
 public:
  BackToTitleButton() : FooterLinkButton(frameTable(), "back") {}

 private:
  static const Timeline& frameTable() {
    static const Timeline t = FooterLinkButton::frameTable("BACK_LINK_BTN");
    return t;
  }

  void onClick() override {
    AppRoot* root = AppRoot::get();
    if (!root || !onStage()) return;
    stopListening();
    stage().stopAllSounds();
    root->se_F("f_push");
    root->gotoAndStop("title_gamen");
    if (Clip* footer = parent()) footer->gotoAndStop("title_gamen");
  }
};

RegisterClip<BackToTitleButton> reg("BACK_TO_TITLE_BUTTON");

}  // namespace
}  // namespace yt::app
