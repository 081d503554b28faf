/*
 * Reads a window's pixels back from the X server, row by row from the top left, giving an empty
 * vector when the window isn't on X11 or the image can't be had.
 */
#include "tests/support/window_pixels.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace yt::test {

std::vector<uint32_t> shownPixels(SDL_Window* window, int w, int h) {
  SDL_SysWMinfo info;
  // SDL requires the version filled in before the query.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  Display* display = info.info.x11.display;
  // Waits until the server has handled all requests sent so far.
  XSync(display, False);
  XImage* image = XGetImage(display, info.info.x11.window, 0, 0, unsigned(w), unsigned(h),
                            AllPlanes, ZPixmap);
  if (!image) return {};
  std::vector<uint32_t> out;
  out.reserve(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) out.push_back(uint32_t(XGetPixel(image, x, y)) & 0xFFFFFF);
  }
  XDestroyImage(image);
  return out;
}

}  // namespace yt::test
