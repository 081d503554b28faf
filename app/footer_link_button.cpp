#include "app/footer_link_button.h"

#include <memory>
#include <utility>

namespace yt::app {

FooterLinkButton::FooterLinkButton(const Timeline& frames, std::string clickKey)
    : Clip(frames), clickKey_(std::move(clickKey)) {}

Timeline FooterLinkButton::frameTable(const std::string& lookClass) {
  return Timeline()
      .stop(1)
      .child(lookClass, "link_btn", 1, 1, Transform::at(12, 8))
      .at(1, &FooterLinkButton::onFirstFrame);
}

void FooterLinkButton::stopListening() {
  if (Clip* link = child("link_btn")) link->removeListener(PointerEvent::Click, clickKey_);
}

void FooterLinkButton::onFirstFrame() {
  Clip* link = child("link_btn");
  if (!link) return;
  // A weak hold: a click that comes after the button is gone does nothing.
  std::weak_ptr<Clip> self = weak_from_this();
  link->addListener(PointerEvent::Click, clickKey_, [self] {
    if (auto me = std::static_pointer_cast<FooterLinkButton>(self.lock())) me->onClick();
  });
}

}  // namespace yt::app
