// The desktop browser: opens addresses with SDL_OpenURL, never through a shell.
#pragma once

#include <string>

#include "runtime/device.h"

namespace yt::frontend {

class SdlBrowser : public Browser {
 public:
  // Also traces "url ADDRESS" when a trace is on, as the headless stand-in does.
  void open(const std::string& url) override;
};

}  // namespace yt::frontend
