// The window, its renderer and the texture the stage is drawn into.
#pragma once

#include <cstdint>
#include <string>

#include "frontend/stage_view.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
typedef struct _cairo_surface cairo_surface_t;

namespace yt::frontend {

class Screen {
 public:
  Screen() = default;
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // Opens a resizable, HiDPI-aware window showing the whole stage.
  bool open(std::string& why);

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

 private:
  void drawableSize(int& w, int& h) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  cairo_surface_t* surface_ = nullptr;  // drawn with cairo, copied into texture_
  int width_ = 0, height_ = 0;          // of texture_ and surface_, in pixels
  bool exposed_ = true;
  uint64_t shownVersion_ = 0;
};

}  // namespace yt::frontend
