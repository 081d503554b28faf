// LISPET_DECORATION: an ornament on a tier (`d1` … `d8`), hidden until it is
// played from "on", when it pops onto the branch and stays.
#include <algorithm>

#include "games/lispet/lispet_art.h"
#include "runtime/library.h"

namespace yt::lispet {

namespace {

constexpr int kOn = 2;
constexpr int kHung = 8;

class LispetDecoration : public Clip {
 public:
  LispetDecoration() : Clip(timeline()) {
    art::passTaps(*this);
    setVisible(false);
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(kHung).stop(1).label("on", kOn).stop(kHung).at(
        1, &LispetDecoration::onFirstFrame);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    setVisible(f >= kOn);
    double k = art::progress(f + 1, kOn, kHung);
    setScale(k < 1 ? 0.2 + 1.1 * k : 1.0);  // a little overshoot, then hung
  }

 private:
  void onFirstFrame() { setShapes(look(art::digitAt(name(), 1))); }

  static std::vector<Shape> look(int d) {
    static const Color baubles[5] = {rgb(0xe0413f), rgb(0xffd34d), rgb(0x3f8fe0), rgb(0xe8eef8),
                                     rgb(0xa45be0)};
    std::vector<Shape> s;
    if (d >= 1 && d <= 5) {
      Color c = baubles[d - 1];
      s.push_back(Shape::line({{0, -9}, {0, -5}}, art::kInk, 1));
      s.push_back(Shape::circle(0, 0, 5.5, c, art::kInk, 1));
      s.push_back(Shape::circle(-1.8, -1.8, 1.5, art::withAlpha(art::kWhite, 0.8)));
    } else if (d == 6) {  // a candy cane
      s.push_back(Shape::line({{2, 7}, {2, -3}, {0, -6}, {-3, -4}}, art::kWhite, 3));
      s.push_back(Shape::line({{2, 5}, {2, 3}}, rgb(0xe0413f), 3));
      s.push_back(Shape::line({{2, -1}, {2, -3}}, rgb(0xe0413f), 3));
    } else if (d == 7) {  // a bow
      s.push_back(Shape::polygon({{0, 0}, {-7, -5}, {-7, 5}}, rgb(0xe0413f), art::kInk, 1));
      s.push_back(Shape::polygon({{0, 0}, {7, -5}, {7, 5}}, rgb(0xe0413f), art::kInk, 1));
      s.push_back(Shape::circle(0, 0, 2.2, art::kGold));
    } else if (d == 8) {  // a present at the foot of the tier
      s.push_back(Shape::rect({-8, -8, 16, 14}, rgb(0x3f8fe0), art::kInk, 1));
      s.push_back(Shape::rect({-1.5, -8, 3, 14}, art::kGold));
      s.push_back(Shape::rect({-8, -2.5, 16, 3}, art::kGold));
    }
    return s;
  }
};

RegisterClip<LispetDecoration> reg("LISPET_DECORATION");

}  // namespace

}  // namespace yt::lispet
