/*
 * Draws a flake and computes its place afresh from the stored start point and the current frame,
 * so startAt must set that point before the fall shows correctly.
 */
#include "games/lispet/lispet_snow_up.h"

#include "app/app_root.h"
#include "games/lispet/lispet_art.h"
#include "runtime/library.h"

namespace yt::lispet {

namespace {
constexpr int kLanded = 18;
constexpr double kFall = 5;  // pixels per frame
RegisterClip<SnowUp> reg("SNOW_UP");
}  // namespace

SnowUp::SnowUp() : Clip(timeline()) {
  art::passTaps(*this);
  setShapes({Shape::circle(0, 0, 3.2, art::withAlpha(art::kWhite, 0.9)),
             Shape::circle(0, 0, 5, art::withAlpha(art::kWhite, 0.25))});
}

const Timeline& SnowUp::timeline() {
  static const Timeline
      t = Timeline().frames(kLanded).at(1, &SnowUp::onFirstFrame).at(kLanded, &SnowUp::onLanded);
  return t;
}

void SnowUp::startAt(double x, double y) {
  startX_ = x;
  startY_ = y;
  setPosition(x, y);
}

void SnowUp::frameChanged() {
  const int f = currentFrame();
  // Sideways it cycles through -1.2, -0.4, 0.4 and 1.2 around startX_; frame 18 lies 17 * 5 = 85
  // pixels below startY_.
  setPosition(startX_ + ((f % 4) - 1.5) * 0.8, startY_ + (f - 1) * kFall);
}

void SnowUp::onFirstFrame() {
  // Without an app root the flake holds on frame 1 instead of falling.
  if (!app::AppRoot::get()) stop();
}

void SnowUp::onLanded() {
  stop();
  if (app::AppRoot::get()) removeFromParent();
}

}  // namespace yt::lispet
