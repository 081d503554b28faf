/*
 * Places one caption button on a stopped frame and routes its click to the subclass's onClick,
 * under a key that the same clip later uses to remove the listener.
 */
#include "app/footer_link_button.h"

#include <memory>
#include <utility>

#include "runtime/click_listener.h"

namespace yt::app {

FooterLinkButton::FooterLinkButton(const Timeline& frames, std::string clickKey)
    : Clip(frames), clickKey_(std::move(clickKey)) {}

Timeline FooterLinkButton::frameTable(const std::string& lookClass) {
  return Timeline()
      .stop(1)
      .child(lookClass, "link_btn", 1, 1, Transform::at(12, 8))
      .at(1, &FooterLinkButton::onFirstFrame);
}

// Needs the yt:: prefix, as the member's own name hides the free function.
void FooterLinkButton::stopListening() { yt::stopListening(*this, "link_btn", clickKey_); }

void FooterLinkButton::onFirstFrame() {
  listenForClick(*this, "link_btn", &FooterLinkButton::onClick, clickKey_);
}

}  // namespace yt::app
