// The window and what the stage is drawn into: the window's own pixels
// where the renderer would be a software one anyway (only what was redrawn
// is then shown anew; on X11 pixels shared with the server where it can),
// else a texture the renderer shows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frontend/render/shown_copies.h"
#include "frontend/stage_view.h"
#include "frontend/x11_pixels.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;
typedef struct _cairo_surface cairo_surface_t;

namespace yt::frontend {

class Screen {
 public:
  Screen() = default;
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // Opens a resizable, HiDPI-aware window showing the whole stage, of
  // `width` x `height` points (0: the stage's size, or less where the
  // display is smaller).
  bool open(std::string& why, int width = 0, int height = 0);
  // Told the seconds each drawn frame took to draw and show.
  void onDrawn(std::function<void(double seconds)> fn) { drawn_ = std::move(fn); }

  // Something on screen must be drawn: the stage changed since the last
  // frame shown, or the window was resized, exposed or lost its textures.
  bool needsDraw() const;
  bool exposed() const { return exposed_; }
  void markExposed() { exposed_ = true; }
  void lostTextures();
  void draw();

  // Where the stage sits in the drawable area now.
  StageView view() const;
  // Window points (mouse) and window fractions (touch) to stage coordinates.
  Point pointToStage(double x, double y) const;
  Point fractionToStage(double fx, double fy) const;

  SDL_Window* window() const { return window_; }

 private:
  void drawableSize(int& w, int& h) const;
  bool drawFrame();  // false when nothing needed showing
  // A w x h target to draw into (the X11 pixels, else `surface_`); nullptr
  // when it cannot be had. `fresh`: its old pixels are gone, everything must
  // be drawn.
  cairo_surface_t* prepareTarget(int w, int h, bool& fresh);
  bool prepareOwnTarget(int w, int h, bool& fresh);  // makes `surface_` the target
  // Shows the redrawn pixel rectangles.
  void show(const std::vector<SDL_Rect>& px, bool whole);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;  // null: drawing into the window's surface
  SDL_Texture* texture_ = nullptr;    // with a renderer: what it shows
  std::unique_ptr<X11Pixels> x11_;    // the window's pixels shared with the X server
  // Drawn with cairo: the window surface's own pixels, or pixels of ours
  // copied to the texture or (where its pixel format differs) the surface.
  cairo_surface_t* surface_ = nullptr;
  SDL_Surface* windowSurface_ = nullptr;  // the one surface_ was made for
  void* windowPixels_ = nullptr;
  bool ownPixels_ = true;
  int width_ = 0, height_ = 0;  // of surface_, in pixels
  render::ShownCopies shown_;   // what the target shows of the clips painted as copies
  bool exposed_ = true;
  uint64_t shownVersion_ = 0;
  std::function<void(double)> drawn_;
};

}  // namespace yt::frontend
