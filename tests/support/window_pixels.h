// What a window shows on the X server, read back: kept apart from the tests
// themselves, as Xlib's macros clash with GoogleTest's names.
#pragma once

#include <cstdint>
#include <vector>

struct SDL_Window;

namespace yt::test {

// The window's top-left w x h pixels as 0xRRGGBB, row by row, once the
// server has done all that was asked of it; empty where the window is not
// on X11.
std::vector<uint32_t> shownPixels(SDL_Window* window, int w, int h);

}  // namespace yt::test
