// The desktop window: shows the stage by show-all, turns mouse, touch and
// focus into stage events, and paces the frame loop.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace yt::frontend {

struct WindowRun {
  // Builds the app (sets the stage's root); called once the window is up.
  std::function<void()> start;
  // Called when the user closes the window, before it goes (stores flushed).
  std::function<void()> quit;
  // When set, runs this headless-player script in the window instead of
  // free play, and exits with its status when it ends.
  std::string scriptFile;
};

// Opens the window and the audio device (silent with a note where there is
// none) and runs until the window is closed. Returns the exit status.
int runWindow(const WindowRun& run);

}  // namespace yt::frontend
