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
  x11_.reset();  // while the window and the server connection are there
  if (surface_) cairo_surface_destroy(surface_);
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

bool Screen::open(std::string& why, int width, int height) {
  int w = width, h = height;
  if (w <= 0 || h <= 0) initialSize(w, h);
  window_ = SDL_CreateWindow("yattsu", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    why = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, int(kStageWidth / 4), int(kStageHeight / 4));
  // Any renderer will do: it only shows a texture. A software one would
  // copy the whole texture into the window's surface and show all of it
  // every frame; drawing into that surface ourselves shows only what changed
  // (on X11, into pixels shared with the server, shown without a round trip).
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  SDL_RendererInfo info{};
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
      (info.flags & SDL_RENDERER_SOFTWARE)) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    x11_ = X11Pixels::open(window_);
    if (x11_ || SDL_GetWindowSurface(window_)) return true;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    why = std::string("cannot draw into the window: ") + SDL_GetError();
    return false;
  }
  return true;
}

void Screen::drawableSize(int& w, int& h) const {
  w = h = 0;
  if (renderer_) {
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) w = h = 0;
  } else if (x11_) {
    SDL_GetWindowSizeInPixels(window_, &w, &h);
  } else if (SDL_Surface* ws = SDL_GetWindowSurface(window_)) {
    w = ws->w;
    h = ws->h;
  }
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

cairo_surface_t* Screen::prepareTarget(int w, int h, bool& fresh) {
  fresh = false;
  if (x11_) {
    if (cairo_surface_t* shared = x11_->target(w, h, fresh)) return shared;
    // The server would not share memory after all: SDL's surface then.
    x11_.reset();
    drawableSize(w, h);
    if (w <= 0 || h <= 0) return nullptr;
  }
  return prepareOwnTarget(w, h, fresh) ? surface_ : nullptr;
}

bool Screen::prepareOwnTarget(int w, int h, bool& fresh) {
  if (renderer_) {
    if (texture_ && surface_ && w == width_ && h == height_) return true;
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 w, h);
    if (!surface_ || w != width_ || h != height_) {
      if (surface_) cairo_surface_destroy(surface_);
      surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    }
  } else {
    // A resized window gets a new surface; so may an exposed one.
    SDL_Surface* ws = SDL_GetWindowSurface(window_);
    if (!ws) return false;
    if (surface_ && ws == windowSurface_ && ws->pixels == windowPixels_ && w == width_ &&
        h == height_)
      return true;
    if (surface_) cairo_surface_destroy(surface_);
    windowSurface_ = ws;
    windowPixels_ = ws->pixels;
    // cairo's ARGB32 and RGB24 are SDL's ARGB8888 and RGB888: the same
    // native-endian 0x??RRGGBB words. Other formats get pixels of ours,
    // converted as they are shown.
    Uint32 f = ws->format->format;
    ownPixels_ = SDL_MUSTLOCK(ws) || (f != SDL_PIXELFORMAT_ARGB8888 && f != SDL_PIXELFORMAT_RGB888);
    if (ownPixels_) {
      surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    } else {
      surface_ = cairo_image_surface_create_for_data(static_cast<unsigned char*>(ws->pixels),
                                                     f == SDL_PIXELFORMAT_ARGB8888
                                                         ? CAIRO_FORMAT_ARGB32
                                                         : CAIRO_FORMAT_RGB24,
                                                     w, h, ws->pitch);
    }
  }
  width_ = w;
  height_ = h;
  fresh = true;
  return (!renderer_ || texture_) && cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS;
}

void Screen::show(const std::vector<SDL_Rect>& px, bool whole) {
  if (x11_) {
    x11_->show(px);
    return;
  }
  const unsigned char* pixels = cairo_image_surface_get_data(surface_);
  int stride = cairo_image_surface_get_stride(surface_);
  auto at = [&](const SDL_Rect& r) { return pixels + size_t(r.y) * stride + size_t(r.x) * 4; };
  if (renderer_) {
    // Only what was redrawn goes to the texture.
    for (const SDL_Rect& r : px) SDL_UpdateTexture(texture_, &r, at(r), stride);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    return;
  }
  if (ownPixels_) {
    for (SDL_Rect r : px) {
      SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(at(r)), r.w,
                                                             r.h, 32, stride,
                                                             SDL_PIXELFORMAT_ARGB8888);
      if (!from) continue;
      SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(from, nullptr, windowSurface_, &r);
      SDL_FreeSurface(from);
    }
  }
  if (whole) {
    SDL_UpdateWindowSurface(window_);
  } else {
    SDL_UpdateWindowSurfaceRects(window_, px.data(), int(px.size()));
  }
}

void Screen::draw() {
  if (!drawn_) {
    drawFrame();
    return;
  }
  uint64_t t0 = SDL_GetPerformanceCounter();
  if (drawFrame())
    drawn_(double(SDL_GetPerformanceCounter() - t0) / double(SDL_GetPerformanceFrequency()));
}

bool Screen::drawFrame() {
  int w, h;
  drawableSize(w, h);
  if (w <= 0 || h <= 0) return false;
  bool fresh = false;
  cairo_surface_t* target = prepareTarget(w, h, fresh);
  if (!target) return false;
  bool whole = fresh || exposed_ || !damage::tracking();
  // Taken first: what changes while drawing shows in the next frame.
  uint64_t version = displayVersion();
  std::vector<Rect> areas = damage::take(
      [this](const Clip& c) { return shown_.showsAsPainted(c); });
  if (!whole && areas.empty()) {  // frames moved on, but nothing drawn changed
    shownVersion_ = version;
    return false;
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
      return false;
    }
  }

  cairo_t* cr = cairo_create(target);
  if (whole) {
    cairo_set_source_rgb(cr, kLetterbox[0], kLetterbox[1], kLetterbox[2]);
    cairo_paint(cr);
  }
  cairo_translate(cr, v.offsetX, v.offsetY);
  cairo_scale(cr, v.scale, v.scale);
  if (whole) {
    render::drawStage(cr, render::Look::Cached, &shown_);
  } else {
    std::vector<Rect> stageAreas;
    for (const SDL_Rect& r : px) {
      stageAreas.push_back(
          {(r.x - v.offsetX) / v.scale, (r.y - v.offsetY) / v.scale, r.w / v.scale, r.h / v.scale});
    }
    render::drawStageAreas(cr, stageAreas, render::Look::Cached, &shown_);
  }
  cairo_destroy(cr);
  cairo_surface_flush(target);
  show(px, whole);
  exposed_ = false;
  shownVersion_ = version;
  return true;
}

}  // namespace yt::frontend
