/*
 * Looks up the hero, the status bar and its fields by name on each call and quietly does nothing
 * when one is absent, so callers can use these helpers without checking first. Levels become frame
 * numbers here, and the figure and chest functions only build shape lists, which the caller places
 * on a clip.
 */
#include "games/kestrum/kestrum_location.h"

#include <algorithm>
#include <cmath>

#include "frame/stop_registry.h"
#include "games/kestrum/kestrum_art.h"
#include "runtime/library.h"
#include "runtime/text_field.h"

namespace yt::kestrum {

KestrumContainer* arriveAt(Clip& self) {
  KestrumContainer* g = kestrumGame(self);
  if (g) frame::registerForStop(self);
  return g;
}

void playHeroOn(KestrumContainer& g) {
  if (Clip* hero = sceneClip(g, "player")) hero->play();
}

Clip* statusBarPart(KestrumContainer& g, const std::string& name) {
  Clip* bar = g.child("yuusha_st");
  return bar ? bar->child(name) : nullptr;
}

void showStatusItem(KestrumContainer& g, const std::string& item) {
  if (Clip* pic = statusBarPart(g, item)) pic->setVisible(true);
}

void showStatusText(KestrumContainer& g, const std::string& field, const std::string& text) {
  // The cast gives null both for an absent part and for one that is not a text field, so either is
  // skipped.
  if (auto* f = dynamic_cast<TextField*>(statusBarPart(g, field))) f->setText(text);
}

bool isMax(const Value& level) { return level == Value("MAX"); }

// "MAX" has to be tested first, since any other level that is not a number counts as 1. With
// lastLevelFrame 3, level 2 gives frame 2 and level 7 gives 3. lastLevelFrame must be at least 1
// for the clamp to be valid.
int levelFrame(const Value& level, int lastLevelFrame, int maxFrame, int ruinFrame) {
  if (isMax(level)) return maxFrame;
  const double n = level.isNumber() ? level.asNumber() : 1;
  if (n < 1) return ruinFrame;
  return std::clamp(static_cast<int>(std::lround(n)), 1, lastLevelFrame);
}

std::vector<Shape> heroFigure(double x, double y) {
  return {Shape::roundRect({x - 6, y - 18, 12, 18}, 4, rgb(0x3a6fd8), art::kInk, 1),
          Shape::circle(x, y - 23, 6, rgb(0xf2c9a0), art::kInk, 1)};
}

void drawInsideFigure(Clip& view, std::vector<Shape> shapes) {
  if (Clip* figure = view.child("yuusha")) figure->setShapes(std::move(shapes));
}

namespace {
class KestrumInsideFigure : public Clip {
 public:
  KestrumInsideFigure() { setMouseEnabled(false); }
};
RegisterClip<KestrumInsideFigure> regFigure("KESTRUM_INSIDE_FIGURE");
}  // namespace

// The box reaches 8 below y, so a chest drawn at y 62 stands on a floor at 70.
std::vector<Shape> chestShapes(bool open, double x, double y) {
  auto r = [&](double rx, double ry, double w, double h) { return Rect{x + rx, y + ry, w, h}; };
  auto pt = [&](double px, double py) { return Point{x + px, y + py}; };
  std::vector<Shape> s = {Shape::rect(r(-14, -8, 28, 16), art::kWood, art::kInk, 1.5),
                          Shape::rect(r(-14, -2, 28, 3), art::kGold)};
  if (open) {
    s.push_back(Shape::polygon({pt(-14, -8), pt(-12, -20), pt(14, -20), pt(14, -8)},
                               art::mix(art::kWood, art::kInk, 0.25), art::kInk, 1.5));
    s.push_back(Shape::rect(r(-11, -9, 22, 3), art::kGold));
  } else {
    s.push_back(Shape::roundRect(r(-15, -15, 30, 8), 3, art::kWood, art::kInk, 1.5));
    s.push_back(Shape::rect(r(-2, -9, 4, 5), art::kGold, art::kInk, 1));
  }
  return s;
}

}  // namespace yt::kestrum
