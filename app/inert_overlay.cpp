// INERT_OVERLAY: the shell's decoration clips. On their first frame they
// switch pointer input off for themselves and their children, so taps reach
// whatever lies beneath them. The footer's strip is one; the bunting that
// hangs over the title's top row of buttons is the other, and it lets taps
// through only while it is in the root's display tree.
#include <cmath>

#include "app/app_root.h"
#include "app/look.h"
#include "runtime/library.h"

namespace yt::app {
namespace {

class InertOverlay : public Clip {
 public:
  explicit InertOverlay(bool onlyUnderRoot = false)
      : Clip(frameTable()), onlyUnderRoot_(onlyUnderRoot) {}

 private:
  static const Timeline& frameTable() {
    static const Timeline t = Timeline().stop(1).at(1, &InertOverlay::onFirstFrame);
    return t;
  }
  void onFirstFrame() {
    if (onlyUnderRoot_ && !(AppRoot::get() && onStage())) return;
    setMouseEnabled(false);
    setMouseChildren(false);
  }
  bool onlyUnderRoot_;
};

// The footer's strip: a dark band with a light rule along its top.
class FooterStrip : public InertOverlay {
 public:
  FooterStrip() {
    setShapes({
        Shape::rect({0, 0, 480, kFooterHeight}, rgb(0x2B2F45)),
        Shape::rect({0, 0, 480, 3}, rgb(0xF2B33D)),
    });
  }
};

// Bunting: a string of small coloured flags below the title's heading.
class TitleBunting : public InertOverlay {
 public:
  TitleBunting() : InertOverlay(true) {
    std::vector<Shape> shapes;
    std::vector<Point> cord;
    const int flags = 12;
    const double step = 480.0 / flags;
    for (int i = 0; i <= flags * 4; ++i) {
      double x = i * step / 4;
      cord.push_back({x, 172 + 10 * std::sin(M_PI * x / 240)});
    }
    shapes.push_back(Shape::line(cord, rgb(0x6B5B45), 2));
    for (int i = 0; i < flags; ++i) {
      double x = step * i + step / 2;
      double y = 172 + 10 * std::sin(M_PI * x / 240);
      Color c = games()[i % games().size()].colour;
      shapes.push_back(Shape::polygon({{x - 13, y}, {x + 13, y}, {x, y + 26}}, c, tint(c, 0.5), 1));
    }
    setShapes(std::move(shapes));
  }
};

RegisterClip<FooterStrip> regStrip("INERT_OVERLAY");
RegisterClip<TitleBunting> regBunting("INERT_OVERLAY_TITLE");

}  // namespace
}  // namespace yt::app
