// BACK_TO_TITLE_BUTTON: the app footer's way out of a game. Its click
// silences the game, moves the root to the title and the footer with it;
// nothing of the game is saved or reset on the way out.
#include <memory>

#include "app/app_root.h"
#include "app/caption_button.h"
#include "runtime/library.h"
#include "runtime/stage.h"

namespace yt::app {
namespace {

const char* const kClickKey = "back";

RegisterButtonLook regLook("BACK_LINK_BTN", captionLook("◀ TITLE", rgb(0xE5574A)));

class BackToTitleButton : public Clip {
 public:
  BackToTitleButton() : Clip(frameTable()) {}

 private:
  static const Timeline& frameTable() {
    static const Timeline t = Timeline()
                                  .stop(1)
                                  .child("BACK_LINK_BTN", "link_btn", 1, 1, Transform::at(12, 8))
                                  .at(1, &BackToTitleButton::onFirstFrame);
    return t;
  }

  void onFirstFrame() {
    Clip* link = child("link_btn");
    if (!link) return;
    std::weak_ptr<Clip> self = weak_from_this();
    link->addListener(PointerEvent::Click, kClickKey, [self] {
      if (auto me = std::static_pointer_cast<BackToTitleButton>(self.lock())) me->onClick();
    });
  }

  void onClick() {
    AppRoot* root = AppRoot::get();
    if (!root || !onStage()) return;
    if (Clip* link = child("link_btn")) link->removeListener(PointerEvent::Click, kClickKey);
    stage().stopAllSounds();
    root->se_F("f_push");
    root->gotoAndStop("title_gamen");
    if (Clip* footer = parent()) footer->gotoAndStop("title_gamen");
  }
};

RegisterClip<BackToTitleButton> reg("BACK_TO_TITLE_BUTTON");

}  // namespace
}  // namespace yt::app
