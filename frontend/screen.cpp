#include "frontend/screen.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>

#include "frontend/render/render.h"
#include "runtime/clip.h"

namespace yt::frontend {

namespace {
// Around the stage where the window's proportions differ from it.
constexpr double kLetterbox[3] = {0.08, 0.08, 0.09};

// The stage's own size, or less where the display is smaller.
void initialSize(int& w, int& h) {
  w = int(kStageWidth);
  h = int(kStageHeight);
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  // Leave room for the window's frame and title bar.
  double k = std::min(usable.w * 0.95 / kStageWidth, usable.h * 0.92 / kStageHeight);
  if (k >= 1) return;
  w = std::max(1, int(kStageWidth * k));
  h = std::max(1, int(kStageHeight * k));
}
}  // namespace

Screen::~Screen() {
  if (surface_) cairo_surface_destroy(surface_);
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

bool Screen::open(std::string& why) {
  int w, h;
  initialSize(w, h);
  window_ = SDL_CreateWindow("yattsu", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    why = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, int(kStageWidth / 4), int(kStageHeight / 4));
  // Any renderer will do (a software one included): it only shows a texture.
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) {
    why = std::string("cannot draw into the window: ") + SDL_GetError();
    return false;
  }
  return true;
}

void Screen::drawableSize(int& w, int& h) const {
  w = h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) w = h = 0;
}

StageView Screen::view() const {
  int w, h, ww, wh;
  drawableSize(w, h);
  SDL_GetWindowSize(window_, &ww, &wh);
  double ratio = ww > 0 ? double(w) / ww : 1;
  return fitStage(w, h, stage().scaleMode(), stage().align(), ratio);
}

Point Screen::pointToStage(double x, double y) const {
  int w, h, ww, wh;
  drawableSize(w, h);
  SDL_GetWindowSize(window_, &ww, &wh);
  double rx = ww > 0 ? double(w) / ww : 1, ry = wh > 0 ? double(h) / wh : 1;
  return view().toStage({x * rx, y * ry});
}

Point Screen::fractionToStage(double fx, double fy) const {
  int w, h;
  drawableSize(w, h);
  return view().toStage({fx * w, fy * h});
}

bool Screen::needsDraw() const { return exposed_ || displayVersion() != shownVersion_; }

void Screen::lostTextures() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  exposed_ = true;
}

void Screen::draw() {
  int w, h;
  drawableSize(w, h);
  if (w <= 0 || h <= 0) return;
  if (!texture_ || w != width_ || h != height_) {
    if (texture_) SDL_DestroyTexture(texture_);
    if (surface_) cairo_surface_destroy(surface_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    width_ = w;
    height_ = h;
    if (!texture_ || cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) return;
  }
  // Taken first: what changes while drawing shows in the next frame.
  uint64_t version = displayVersion();

  cairo_t* cr = cairo_create(surface_);
  cairo_set_source_rgb(cr, kLetterbox[0], kLetterbox[1], kLetterbox[2]);
  cairo_paint(cr);
  StageView v = view();
  cairo_translate(cr, v.offsetX, v.offsetY);
  cairo_scale(cr, v.scale, v.scale);
  render::drawStage(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface_);

  // cairo's ARGB32 is SDL's ARGB8888: the same native-endian 0xAARRGGBB words.
  SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(surface_),
                    cairo_image_surface_get_stride(surface_));
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  exposed_ = false;
  shownVersion_ = version;
}

}  // namespace yt::frontend
