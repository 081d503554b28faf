/*
 * Passes an address to SDL, tracing it first; a failure is reported on standard error and not to
 * the caller.
 */
#include "frontend/browser.h"

#include <SDL.h>

#include <cstdio>

#include "runtime/trace.h"

namespace yt::frontend {

void SdlBrowser::open(const std::string& url) {
  if (trace::enabled()) trace::emit("url", url);
  if (SDL_OpenURL(url.c_str()) != 0) {
    std::fprintf(stderr, "yattsu: cannot open %s: %s\n", url.c_str(), SDL_GetError());
  }
}

}  // namespace yt::frontend
