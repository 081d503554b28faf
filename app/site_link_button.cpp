// SITE_LINK_BUTTON: opens the maker's web site in the section of the
// device's language.
#include "app/app_root.h"
#include "app/caption_button.h"
#include "app/footer_link_button.h"
#include "runtime/device.h"
#include "runtime/library.h"
#include "runtime/settings.h"

namespace yt::app {
namespace {

RegisterButtonLook regLook("SITE_LINK_BTN", captionLook("WEB SITE", rgb(0x3A86D8)));

// The listener is left in place after a click, unlike the back button's, so the site can be opened
// again.
class SiteLinkButton : public FooterLinkButton {
 public:
  SiteLinkButton() : FooterLinkButton(frameTable(), "site") {}

 private:
  static const Timeline& frameTable() {
    // Kept in a static because the base helper builds a new table on each call.
    static const Timeline t = FooterLinkButton::frameTable("SITE_LINK_BTN");
    return t;
  }

  void onClick() override {
    AppRoot* root = AppRoot::get();
    // The root supplies both the click sound and the language.
    if (!root || !onStage()) return;
    root->se_F("f_push");
    browser().open(siteAddressFor(root->lang_i));
  }
};

RegisterClip<SiteLinkButton> reg("SITE_LINK_BUTTON");

}  // namespace
}  // namespace yt::app
