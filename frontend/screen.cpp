#include "frontend/screen.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "frontend/render/render.h"
#include "runtime/clip.h"
#include "runtime/damage.h"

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
  bool whole = exposed_ || !damage::tracking();
  if (!texture_ || w != width_ || h != height_) {
    if (texture_) SDL_DestroyTexture(texture_);
    if (surface_) cairo_surface_destroy(surface_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    width_ = w;
    height_ = h;
    whole = true;
    if (!texture_ || cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) return;
  }
  // Taken first: what changes while drawing shows in the next frame.
  uint64_t version = displayVersion();
  std::vector<Rect> areas = damage::take();
  if (!whole && areas.empty()) {  // frames moved on, but nothing drawn changed
    shownVersion_ = version;
    return;
  }

  StageView v = view();
  // The redrawn areas, grown to whole device pixels so that no pixel at
  // their edges is only partly redrawn.
  std::vector<SDL_Rect> px;
  if (whole) {
    px.push_back({0, 0, w, h});
  } else {
    for (const Rect& a : areas) {
      int x0 = std::clamp(int(std::floor(v.offsetX + a.x * v.scale)) - 1, 0, w);
      int y0 = std::clamp(int(std::floor(v.offsetY + a.y * v.scale)) - 1, 0, h);
      int x1 = std::clamp(int(std::ceil(v.offsetX + (a.x + a.w) * v.scale)) + 1, 0, w);
      int y1 = std::clamp(int(std::ceil(v.offsetY + (a.y + a.h) * v.scale)) + 1, 0, h);
      if (x1 > x0 && y1 > y0) px.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    if (px.empty()) {
      shownVersion_ = version;
      return;
    }
  }

  cairo_t* cr = cairo_create(surface_);
  if (whole) {
    cairo_set_source_rgb(cr, kLetterbox[0], kLetterbox[1], kLetterbox[2]);
    cairo_paint(cr);
  }
  cairo_translate(cr, v.offsetX, v.offsetY);
  cairo_scale(cr, v.scale, v.scale);
  if (whole) {
    render::drawStage(cr);
  } else {
    std::vector<Rect> stageAreas;
    for (const SDL_Rect& r : px) {
      stageAreas.push_back({(r.x - v.offsetX) / v.scale, (r.y - v.offsetY) / v.scale, r.w / v.scale,
                            r.h / v.scale});
    }
    render::drawStageAreas(cr, stageAreas);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface_);

  // cairo's ARGB32 is SDL's ARGB8888: the same native-endian 0xAARRGGBB words;
  // only what was redrawn goes to the texture.
  const unsigned char* pixels = cairo_image_surface_get_data(surface_);
  int stride = cairo_image_surface_get_stride(surface_);
  for (const SDL_Rect& r : px) {
    SDL_UpdateTexture(texture_, &r, pixels + size_t(r.y) * stride + size_t(r.x) * 4, stride);
  }
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  exposed_ = false;
  shownVersion_ = version;
}

}  // namespace yt::frontend
