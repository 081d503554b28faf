// A window's pixels in memory shared with the X server, where SDL runs on
// X11 and the server offers shared memory: drawn into with cairo and shown
// by rectangles without waiting for the server to take them (SDL's own
// window surface waits for a reply after every frame). Of a large frame the
// server reports when it has taken it, and the pixels are drawn into again
// only after that, with a round trip only when the report has not come yet.
#pragma once

#include <memory>
#include <vector>

struct SDL_Window;
struct SDL_Rect;
typedef struct _cairo_surface cairo_surface_t;

namespace yt::frontend {

class X11Pixels {
 public:
  // nullptr where the window is not on X11, the server has no shared
  // memory or its pixels are not 32-bit 0x??RRGGBB words.
  static std::unique_ptr<X11Pixels> open(SDL_Window* window);
  ~X11Pixels();
  X11Pixels(const X11Pixels&) = delete;
  X11Pixels& operator=(const X11Pixels&) = delete;

  // A w x h target to draw into, made anew when the size changes (`fresh`:
  // its pixels are new, everything must be drawn); nullptr when it cannot
  // be had. Returns only once the server has taken the last large frame
  // shown.
  cairo_surface_t* target(int w, int h, bool& fresh);
  // Shows the rectangles of the target (in pixels), whose drawing the
  // caller has flushed.
  void show(const std::vector<SDL_Rect>& rects);

 private:
  struct Impl;
  explicit X11Pixels(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace yt::frontend
