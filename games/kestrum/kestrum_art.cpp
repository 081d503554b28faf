/*
 * Supplies the captions, colours and stage positions of the KESTRUM scene, plus its box and text
 * builders; item numbers count from 1, and those outside 1 to 8 get an empty caption, the ink
 * colour or the origin.
 */
#include "games/kestrum/kestrum_art.h"

namespace yt::kestrum::art {

std::string itemCaption(int n) {
  static const char* const names[] = {"woods",    "dungeon", "harbour", "rock",
                                      "treasure", "castle",  "sea",     "tower"};
  return n >= 1 && n <= 8 ? names[n - 1] : "";
}

Color itemColour(int n) {
  static const Color colours[] = {kLeaf, rgb(0x5b5b73), rgb(0x2d6fb0), kStone,
                                  kGold, rgb(0xc04848), kWater,        rgb(0xa07a4a)};
  return n >= 1 && n <= 8 ? colours[n - 1] : kInk;
}

Point itemSpot(int n) {
  static const Point spots[] = {{70, 150},  {400, 150}, {90, 400},  {300, 250},
                                {330, 225}, {410, 300}, {200, 330}, {250, 160}};
  return n >= 1 && n <= 8 ? spots[n - 1] : Point{0, 0};
}

Point heroHeartSpot(int n) { return {16.0 + (n - 1) * 19, 46}; }

// Hearts fill rows of eight, 19 apart, with the rows 17 apart: heart 8 stands at 445, 46 and heart
// 9 starts the second row at 312, 63.
Point enemyHeartSpot(int n) { return {312.0 + ((n - 1) % 8) * 19, 46.0 + ((n - 1) / 8) * 17}; }

std::vector<Shape> box(double w, double h, Color fill) {
  return {Shape::roundRect({-w / 2, -h / 2, w, h}, 6, fill, kInk, 1.5)};
}

TextField& addText(Clip& parent, const std::string& name, double x, double y, double size,
                   Color colour, double width) {
  return addTextField(parent, name, x - width / 2, y - size * 0.6, width,
                      {.size = size, .colour = colour, .align = TextField::Align::Center});
}

}  // namespace yt::kestrum::art
