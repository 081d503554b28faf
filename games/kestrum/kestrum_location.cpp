#include "games/kestrum/kestrum_location.h"

#include <algorithm>
#include <cmath>

#include "frame/stop_registry.h"
#include "games/kestrum/kestrum_art.h"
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
  if (auto* f = dynamic_cast<TextField*>(statusBarPart(g, field))) f->setText(text);
}

bool isMax(const Value& level) { return level == Value("MAX"); }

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

std::vector<Shape> chestShapes(bool open) {
  std::vector<Shape> s = {Shape::rect({-14, -8, 28, 16}, art::kWood, art::kInk, 1.5),
                          Shape::rect({-14, -2, 28, 3}, art::kGold)};
  if (open) {
    s.push_back(Shape::polygon({{-14, -8}, {-12, -20}, {14, -20}, {14, -8}}, art::mix(art::kWood, art::kInk, 0.25), art::kInk, 1.5));
    s.push_back(Shape::rect({-11, -9, 22, 3}, art::kGold));
  } else {
    s.push_back(Shape::roundRect({-15, -15, 30, 8}, 3, art::kWood, art::kInk, 1.5));
    s.push_back(Shape::rect({-2, -9, 4, 5}, art::kGold, art::kInk, 1));
  }
  return s;
}

}  // namespace yt::kestrum
