// A pointer listener on a child button of a clip: added when the clip
// arrives at a state, removed before it leaves it.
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

// Listens for `event` on the child `button` of `owner`; it calls `handler`
// (a member function of T, or a callable taking T&) on the owner while the
// owner lives. Nothing when there is no such child.
template <class T, class Handler>
void listenOnButton(T& owner, const std::string& button, PointerEvent event, Handler handler,
                    const std::string& key = kClickKey) {
  Clip* btn = owner.child(button);
  if (!btn) return;
  std::weak_ptr<Clip> self = owner.weak_from_this();
  btn->addListener(event, key, [self, handler] {
    if (auto c = self.lock()) std::invoke(handler, static_cast<T&>(*c));
  });
}

// Clicks: the pointer went down and came up on the button.
template <class T, class Handler>
void listenForClick(T& owner, const std::string& button, Handler handler,
                    const std::string& key = kClickKey) {
  listenOnButton(owner, button, PointerEvent::Click, handler, key);
}

// Presses: the pointer going down on the button.
template <class T, class Handler>
void listenForPress(T& owner, const std::string& button, Handler handler,
                    const std::string& key = kClickKey) {
  listenOnButton(owner, button, PointerEvent::Press, handler, key);
}

// Stops listening for `event` on the child `button` of `owner`.
inline void stopListening(Clip& owner, const std::string& button,
                          const std::string& key = kClickKey,
                          PointerEvent event = PointerEvent::Click) {
  if (Clip* btn = owner.child(button)) btn->removeListener(event, key);
}

}  // namespace yt
