#include "frame/curtain.h"

#include <algorithm>

#include "frame/game_container.h"
#include "frame/layout.h"
#include "frame/live_game.h"
#include "frame/timeline_cache.h"

namespace yt::frame {

namespace {
constexpr int kStay = 2;
constexpr int kRetry = 3;
constexpr int kClosed = 30;
constexpr int kRestart = 31;
constexpr int kOpened = 44;  // the last frame: wraps to frame 1

// The drapes cover the scene and the tray; the footer stays in view.
constexpr double kCovers = layout::kTrayY + layout::kTrayHeight;
constexpr Color kDrape = rgb(0x8a1f2b);
constexpr Color kFold = rgb(0x6c1621);
}  // namespace

Curtain::Curtain(const GameParams& params)
    : Curtain(params, cachedTimeline(params, "CURTAIN", &Curtain::buildTimeline)) {}

Curtain::Curtain(const GameParams& params, const Timeline& timeline)
    : Clip(timeline), params_(params) {}

Timeline Curtain::buildTimeline(const GameParams&) {
  Timeline t;
  t.frames(kOpened)
      .label("stay", kStay)
      .stop(kStay)
      .label("retry", kRetry)
      .at(1, &Curtain::onFirstFrame)
      .at(kClosed, &Curtain::onClosed)
      .at(kRestart, &Curtain::onRestart);
  return t;
}

void Curtain::onFirstFrame() { gotoAndStop("stay"); }

void Curtain::onClosed() {
  if (GameContainer* g = liveGame(*this)) g->all_mc_stop_F();
}

void Curtain::onRestart() {
  GameContainer* g = liveGame(*this);
  if (!g) {
    stop();
    return;
  }
  ClipPtr keep = g->shared_from_this();
  g->all_mc_stop_F();
  g->gotoAndPlay("retry");  // the game start re-creates the game's clips now
  if (params_.curtain.restartsTray) {
    // The new tray's first frame runs before it deals, and it deals once.
    if (Clip* tray = g->child("panel")) tray->gotoAndPlay("retry");
    gotoAndStop("stay");
  }
}

void Curtain::frameChanged() {
  const int f = currentFrame();
  // How far the drapes have closed: 0 open, 1 shut.
  double shut = 0;
  if (f >= kRetry && f <= kClosed) shut = double(f - kRetry + 1) / double(kClosed - kRetry + 1);
  if (f == kRestart) shut = 1;
  if (f > kRestart) shut = 1.0 - double(f - kRestart) / double(kOpened - kRestart);
  shut = std::clamp(shut, 0.0, 1.0);
  if (shut <= 0) {
    setShapes({});
    return;
  }
  const double w = 240 * shut;
  std::vector<Shape> s;
  s.push_back(Shape::rect({0, 0, w, kCovers}, kDrape));
  s.push_back(Shape::rect({480 - w, 0, w, kCovers}, kDrape));
  for (double x = 30; x < w; x += 60) {
    s.push_back(Shape::rect({w - x, 0, 6, kCovers}, kFold));
    s.push_back(Shape::rect({480 - w + x - 6, 0, 6, kCovers}, kFold));
  }
  setShapes(std::move(s));
}

}  // namespace yt::frame
