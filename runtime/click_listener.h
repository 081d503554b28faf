// A tap listener on a child button of a clip: added when the clip arrives at
// a state, removed before it leaves it.
//
//   void RetryButton::onListen() { listenForClick(*this, "retry_btn", &RetryButton::click_F); }
//   stopListening(*this, "retry_btn");
//
// Listeners are keyed ("click_F" unless told): listening twice on the same
// button under one key counts once, so a tap runs its handler once.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/clip.h"

namespace yt {

inline constexpr const char* kClickKey = "click_F";

// Listens for clicks on the child `button` of `owner`; a click calls
// `handler` (a member function of T, or a callable taking T&) on the owner
// while the owner lives. Nothing when there is no such child.
template <class T, class Handler>
void listenForClick(T& owner, const std::string& button, Handler handler,
                    const std::string& key = kClickKey) {
  Clip* btn = owner.child(button);
  if (!btn) return;
  std::weak_ptr<Clip> self = owner.weak_from_this();
  btn->addListener(PointerEvent::Click, key, [self, handler] {
    if (auto c = self.lock()) std::invoke(handler, static_cast<T&>(*c));
  });
}

// Stops listening for clicks on the child `button` of `owner`.
inline void stopListening(Clip& owner, const std::string& button,
                          const std::string& key = kClickKey) {
  if (Clip* btn = owner.child(button)) btn->removeListener(PointerEvent::Click, key);
}

}  // namespace yt
