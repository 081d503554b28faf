/*
 * Supplies the block layout, item pictures, digger figure and small clip helpers that the scene's
 * clips share. The numbering in layers() is the single source for the earth: boxes() turns it into
 * rectangles for blockBox(), and blockNames() flattens it into one list, so both follow the same
 * order. Captions and colours come from one item table read by panel number. The lookups are built
 * on first use and then kept unchanged, while the drawing functions return fresh shapes and keep
 * no state.
 */
#include "games/marvet/marvet_art.h"

#include <map>
#include "runtime/text_field.h"

namespace yt::marvet::art {

namespace {

struct Item {
  const char* caption;
  Color colour;
};
// Entry order is the panel number: item n sits at index n - 1, so the ball, third here, is item 3
// in the ball clips. The bound 10 is written out in both itemCaption() and itemColour(), so a
// change in the table's length must be made there too.
const Item kItems[] = {
    {"bone", rgb(0xe8e0c8)}, {"water", kWater},         {"ball", rgb(0xe04a8a)},
    {"bowl", rgb(0x8a7f74)}, {"seed", rgb(0x6f9a2e)},   {"vase", rgb(0x3fa7a0)},
    {"pipe", rgb(0x8c9aa8)}, {"spring", rgb(0xc6a03c)}, {"digger", kCoat},
    {"fire", kFire},
};

// A full row is 40 cells of 12, or 480 wide; shorter rows are centred in that width.
constexpr int kColumns = 40;
constexpr double kCell = 12;
constexpr double kRow = 14;

// The numbers of each layer's blocks, in layout order (layer 1's tufted
// top row first).
std::vector<std::pair<std::string, std::vector<std::string>>> layers() {
  auto range = [](int layer, int from, int to, std::vector<std::string>& out) {
    for (int n = from; n <= to; ++n)
      out.push_back("b" + std::to_string(layer) + "_" + std::to_string(n));
  };
  std::vector<std::pair<std::string, std::vector<std::string>>> out;
  std::vector<std::string> l;
  range(1, 100, 139, l);
  range(1, 1, 64, l);
  range(1, 141, 144, l);
  range(1, 146, 206, l);
  out.push_back({"1", l});
  l.clear();
  range(2, 2, 33, l);
  range(2, 60, 63, l);
  out.push_back({"2", l});
  l.clear();
  range(3, 1, 30, l);
  out.push_back({"3", l});
  l.clear();
  range(4, 1, 26, l);
  range(4, 50, 52, l);
  // This name has no underscore between layer and number, so range() can't produce it and it is
  // added by hand.
  l.push_back("b416");
  out.push_back({"4", l});
  for (auto [layer, last] :
       std::vector<std::pair<int, int>>{{5, 27}, {6, 17}, {8, 8}, {9, 9}, {10, 2}, {11, 7}}) {
    l.clear();
    range(layer, 1, last, l);
    out.push_back({std::to_string(layer), l});
  }
  for (int layer : {12, 13}) {
    l.clear();
    range(layer, 1, layer == 12 ? 7 : 9, l);
    range(layer, 11, 16, l);
    out.push_back({std::to_string(layer), l});
  }
  return out;
}

const std::map<std::string, Rect>& boxes() {
  static const std::map<std::string, Rect> b = [] {
    std::map<std::string, Rect> m;
    double y = kGroundY;
    for (const auto& [layer, names] : layers()) {
      const int count = static_cast<int>(names.size());
      for (int i = 0; i < count; i += kColumns) {
        const int inRow = std::min(kColumns, count - i);
        // Centres a short row: layer 1 has 169 blocks, so its fifth row holds 9 and starts at (40
        // - 9) * 12 / 2 = 186.
        const double x0 = (kColumns - inRow) * kCell / 2;
        for (int j = 0; j < inRow; ++j) m[names[i + j]] = {x0 + j * kCell, y, kCell, kRow};
        // y carries on across layers, so each layer starts on a new row: layer 1's five rows end
        // at 112 + 5 * 14 = 182, where layer 2 begins. A row added to one layer pushes down the
        // layers below it.
        y += kRow;
      }
    }
    return m;
  }();
  return b;
}

}  // namespace

const std::string& itemCaption(int n) {
  static const std::vector<std::string> captions = [] {
    std::vector<std::string> c;
    for (const Item& i : kItems) c.push_back(i.caption);
    return c;
  }();
  // Returned by reference, so the fallback has to outlive the call.
  static const std::string none;
  return n >= 1 && n <= 10 ? captions[n - 1] : none;
}

Color itemColour(int n) { return n >= 1 && n <= 10 ? kItems[n - 1].colour : kInk; }

std::vector<Shape> itemIcon(int n, double cx, double cy, double r) {
  // The digger has a fixed size: r shifts his feet but does not scale him.
  if (n == 9) return digger(cx, cy + r * 0.9, 0);
  std::vector<Shape> s;
  s.push_back(Shape::circle(cx, cy, r * 0.75, itemColour(n), kInk, 1.5));
  s.push_back(Shape::circle(cx - r * 0.25, cy - r * 0.25, r * 0.18, withAlpha(kWhite, 0.7)));
  return s;
}

std::vector<Shape> digger(double x, double y, int pose) {
  std::vector<Shape> s;
  if (pose == 1) {  // lying on his side, a "z" above
    s.push_back(Shape::roundRect({x - 16, y - 10, 26, 10}, 4, kCoat, kInk, 1.2));
    s.push_back(Shape::circle(x + 14, y - 7, 6, kSkin, kInk, 1.2));
    s.push_back(Shape::line(
        {{x + 16, y - 22}, {x + 22, y - 22}, {x + 16, y - 16}, {x + 22, y - 16}}, kInk, 1.2));
    return s;
  }
  s.push_back(Shape::roundRect({x - 7, y - 20, 14, 16}, 4, kCoat, kInk, 1.2));
  s.push_back(Shape::rect({x - 6, y - 4, 4, 4}, kInk));
  s.push_back(Shape::rect({x + 2, y - 4, 4, 4}, kInk));
  s.push_back(Shape::circle(x, y - 26, 7, kSkin, kInk, 1.2));
  s.push_back(Shape::rect({x - 8, y - 34, 16, 4}, rgb(0xf0c020), kInk, 1));  // helmet
  if (pose == 2)
    s.push_back(Shape::line({{x + 6, y - 14}, {x + 16, y - 2}}, rgb(0x6e6e6e), 2.5));  // pick
  return s;
}

Rect blockBox(const std::string& name) {
  auto it = boxes().find(name);
  return it == boxes().end() ? Rect{} : it->second;
}

const std::vector<std::string>& blockNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const auto& [layer, list] : layers()) n.insert(n.end(), list.begin(), list.end());
    return n;
  }();
  return names;
}

bool holdsTuft(const std::string& name) {
  // The underscore keeps b10_ and b11_ names out. A number must follow the prefix, since std::stoi
  // throws without one.
  if (name.rfind("b1_", 0) != 0) return false;
  const int n = std::stoi(name.substr(3));
  return n >= 100 && n <= 139;
}

void passTaps(Clip& c) {
  c.setMouseEnabled(false);
  c.setMouseChildren(false);
}

void caption(Clip& parent, const std::string& name, const std::string& text, double x, double y,
             double width, Color colour, double size, bool bold) {
  addTextField(parent, name, x, y, width, {size, colour, bold, TextField::Align::Center}, text);
}

}  // namespace yt::marvet::art
