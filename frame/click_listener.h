// A state's tap listener on a button inside a frame piece: added when the
// piece arrives at the state, removed before it leaves it.
//
// How a piece uses it:
//   void RetryButton::onListen() { listenForClick(*this, "retry_btn", &RetryButton::click_F); }
//   stopListening(*this, "retry_btn");
// Every piece listens under the one key "click_F", so listening twice on
// the same button counts once and a tap runs its handler once.
#pragma once

#include <memory>
#include <string>

#include "runtime/clip.h"

namespace yt::frame {

// Listens for clicks on the child `button` of `owner`; a click calls
// (owner.*handler)() while the owner lives. Nothing when there is no such
// child.
template <class T>
void listenForClick(T& owner, const std::string& button, void (T::*handler)()) {
  Clip* btn = owner.child(button);
  if (!btn) return;
  std::weak_ptr<Clip> self = owner.weak_from_this();
  btn->addListener(PointerEvent::Click, "click_F", [self, handler] {
    if (auto c = self.lock()) (static_cast<T&>(*c).*handler)();
  });
}

// Stops listening for clicks on the child `button` of `owner`.
inline void stopListening(Clip& owner, const std::string& button) {
  if (Clip* btn = owner.child(button)) btn->removeListener(PointerEvent::Click, "click_F");
}

}  // namespace yt::frame
