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
  // When set, runs this headless-player script ("-": standard input) in the
  // window instead of free play, at the stage's frame rate, tracing to
  // standard output, and exits with its status when it ends (0 when the
  // window is closed first). `quit` is called when it ends either way.
  std::string scriptFile;
  // The window's size in points at opening; 0: the stage's own size, or
  // less where the display is smaller.
  int width = 0, height = 0;
  // Told the seconds each drawn frame took to draw and show (benchmarks).
  std::function<void(double seconds)> drawn;
};

// Opens the window and the audio device (silent with a note where there is
// none) and runs until the window is closed. Returns the exit status: 0 when
// closed, 1 when no window could be opened, the script's status otherwise.
int runWindow(const WindowRun& run);

}  // namespace yt::frontend
