/*
 * Turns a treasure number from 1 to 21 into a name and a drawn picture. Names and colours sit in
 * two tables in the same order, both read at n - 1, while the figure and its small stars are
 * worked out from the number itself. Both functions check the range first and return something
 * empty outside it, so callers may pass numbers such as those of the card's frames before the
 * first treasure. Nothing is kept between calls but the constant tables.
 */
#include "games/humbray/humbray_treasures.h"

#include <array>
#include <cmath>

#include "games/humbray/humbray_art.h"

namespace yt::humbray {

namespace {

struct TreasureName {
  std::string jp, en;
};

// Built on the first call and kept for the life of the program, which lets treasureName hand out
// references into it.
const std::array<TreasureName, 21>& names() {
  static const std::array<TreasureName, 21> table = {{
      {"ガラクタ", "Junk"},
      {"たわし", "Scourer"},
      {"ラーメン", "Ramen "},
      {"タワーバーガー", "Tower burger"},
      {"ティシュー1年分", "A year's supply of Kleenex"},
      {"テレビと8bitゲーム機", "TV & 8bit game machine"},
      {"タブレット(+にゃんこ)", "Tablet PC (+Cat)"},
      {"ルンバ(+にゃんこ)", "Robovac (+Cat)"},
      {"セグウェイ", "Segway"},
      {"アクアリウム", "Aquarium"},
      {"ドローン", "Multicopter"},
      {"アルパカ", "Alpaca"},
      {"マイカー", "Family car"},
      {"マイホーム", "Pretty house"},
      {"機関車", "Steam locomotive"},
      {"温泉", "Hot spring"},
      {"城", "Castle"},
      {"宇宙旅行", "Space-trip"},
      {"惑星", "Planet"},
      {"きずな", "The bond"},
      {"伝説", "Legend"},
  }};
  return table;
}

// One colour per treasure, in the order of names(); a treasure added or moved in one table needs
// the same change in the other and in the range checks below.
constexpr Color kHues[21] = {0x9a8f80, 0xc9a45a, 0xe8b04a, 0xc8742a, 0xf0f0f0, 0x4a6fa8, 0x5a5a6a,
                             0x3a3a44, 0x3f8f6a, 0x3aa0d8, 0x6a6a80, 0xf4ead8, 0xd8413f, 0xe58a5a,
                             0x2a2a30, 0x8fc3ea, 0xa0a0b0, 0x1d2238, 0x5a8ad8, 0xe84a7a, 0xffd34d};

}  // namespace

const std::string& treasureName(int n, const std::string& lang) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  if (n < 1 || n > 21) return none;
  const TreasureName& t = names()[n - 1];
  return lang == "ja" ? t.jp : t.en;
}

std::vector<Shape> treasurePicture(int n, double cx, double cy, double r) {
  if (n < 1 || n > 21) return {};
  const Color c = rgb(kHues[n - 1]);
  // The backdrop is the treasure's own colour mixed mostly to white, so the figure in the full
  // colour stands out on it.
  std::vector<Shape> s{Shape::circle(cx, cy, r, art::mix(c, art::kWhite, 0.75), art::kInk, 2)};
  // Seven figures in three sizes of glow: which one tells the treasures apart
  // at a glance, the glow grows with the level.
  switch ((n - 1) % 7) {
    case 0:
      s.push_back(Shape::circle(cx, cy, r * 0.55, c, art::kInk, 2));
      break;
    case 1:
      s.push_back(Shape::roundRect({cx - r * 0.55, cy - r * 0.45, r * 1.1, r * 0.9}, r * 0.15, c,
                                   art::kInk, 2));
      break;
    case 2:
      s.push_back(yt::art::star(cx, cy, r * 0.65, r * 0.3, 5, c, art::kInk, 2));
      break;
    case 3:
      art::add(s, art::heart(cx, cy - r * 0.1, r * 0.55, c));
      // The heart comes as a list of shapes, so it is appended with art::add and not pushed as
      // one.
      break;
    case 4:
      s.push_back(Shape::polygon(
          {{cx, cy - r * 0.65}, {cx + r * 0.55, cy}, {cx, cy + r * 0.65}, {cx - r * 0.55, cy}}, c,
          art::kInk, 2));
      break;
    case 5:
      s.push_back(Shape::polygon(
          {{cx, cy - r * 0.6}, {cx + r * 0.6, cy + r * 0.45}, {cx - r * 0.6, cy + r * 0.45}}, c,
          art::kInk, 2));
      break;
    default: {
      // The corners lie 60 degrees apart starting at the right, so the hexagon points sideways.
      std::vector<Point> hex;
      for (int i = 0; i < 6; ++i)
        hex.push_back(
            {cx + r * 0.6 * std::cos(i * M_PI / 3), cy + r * 0.6 * std::sin(i * M_PI / 3)});
      s.push_back(Shape::polygon(std::move(hex), c, art::kInk, 2));
    }
  }
  // One star for treasures 1 to 7, two for 8 to 14, three for 15 to 21, running down the upper
  // right side. Treasure 16 has figure 15 % 7 = 1, the rounded box, and 15 / 7 + 1 = 3 stars.
  for (int i = 0; i < (n - 1) / 7 + 1; ++i) {
    s.push_back(yt::art::star(cx + r * 0.75, cy - r * 0.75 + i * r * 0.3, r * 0.14, r * 0.06, 4,
                              art::kGold, 0, 0));
  }
  return s;
}

}  // namespace yt::humbray
