// WINTAM_ITEM2_LEVEL_VIEW: a small badge by the bed's headboard showing the
// bed's level (frames 1 to 5) at the moment it comes on the screen; "stay"
// (frame 6) after the final check, when the level reads "MAX".
#include "games/wintam/wintam_art.h"
#include "games/wintam/wintam_container.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

class Item2LevelView : public Clip {
 public:
  Item2LevelView() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }

  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(6)
                                  .label("stay", 6)
                                  .stops({1, 2, 3, 4, 5, 6})
                                  .at(1, &Item2LevelView::onFirstFrame);
    return t;
  }

 protected:
  void frameChanged() override {
    using namespace art;
    int level = currentFrame();
    std::vector<Shape> s{Shape::roundRect({-4, -8, 60, 16}, 6, withAlpha(kWhite, 0.85), kBed, 1.2)};
    for (int i = 0; i < 5; ++i) {
      bool lit = level == 6 || i < level;
      s.push_back(Shape::circle(6 + i * 11, 0, 4, lit ? kHighlightStar : withAlpha(kInk, 0.2)));
    }
    setShapes(std::move(s));
  }

 private:
  static constexpr Color kHighlightStar = rgb(0xffb300);

  void onFirstFrame() {
    auto* g = wintamGame(*this);
    if (!g) return;
    Value level = g->level(2);
    if (level.isText() && level.asText() == "MAX") {
      gotoAndStop("stay");
      return;
    }
    long long n = level.toInt();
    if (n >= 1 && n <= 5) gotoAndStop(static_cast<int>(n));
  }
};

RegisterClip<Item2LevelView> reg("WINTAM_ITEM2_LEVEL_VIEW");

}  // namespace

}  // namespace yt::wintam
