// SITE_LINK_BUTTON: opens the maker's web site in the section of the
// device's language.
#include <memory>

#include "app/app_root.h"
#include "app/caption_button.h"
#include "runtime/device.h"
#include "runtime/library.h"
#include "runtime/settings.h"

namespace yt::app {
namespace {

const char* const kClickKey = "site";

RegisterButtonLook regLook("SITE_LINK_BTN", captionLook("WEB SITE", rgb(0x3A86D8)));

class SiteLinkButton : public Clip {
 public:
  SiteLinkButton() : Clip(frameTable()) {}

 private:
  static const Timeline& frameTable() {
    static const Timeline t = Timeline()
                                  .stop(1)
                                  .child("SITE_LINK_BTN", "link_btn", 1, 1, Transform::at(12, 8))
                                  .at(1, &SiteLinkButton::onFirstFrame);
    return t;
  }

  void onFirstFrame() {
    Clip* link = child("link_btn");
    if (!link) return;
    std::weak_ptr<Clip> self = weak_from_this();
    link->addListener(PointerEvent::Click, kClickKey, [self] {
      if (auto me = std::static_pointer_cast<SiteLinkButton>(self.lock())) me->onClick();
    });
  }

  void onClick() {
    AppRoot* root = AppRoot::get();
    if (!root || !onStage()) return;
    root->se_F("f_push");
    browser().open(siteAddressFor(root->lang_i));
  }
};

RegisterClip<SiteLinkButton> reg("SITE_LINK_BUTTON");

}  // namespace
}  // namespace yt::app
