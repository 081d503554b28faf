// FOBREL_SCISSORS (`hasami`, in each winged head): "pakun" cuts item 1
// away for item 5 and hands back to item 5 ("re"); "gattai" snips in the
// finale and spreads the head's wings; "cong" is their flourish.
#include <cmath>

#include "games/fobrel/fobrel_art.h"
#include "games/fobrel/fobrel_container.h"
#include "runtime/library.h"

namespace yt::fobrel {

namespace {

constexpr int kGattai = 2, kGattaiEnd = 108;
constexpr int kCong = 109, kCongEnd = 115;
constexpr int kPakun = 116, kPakunEnd = 218;

class FobrelScissors : public Clip {
 public:
  FobrelScissors() : Clip(timeline()) {
    setMouseEnabled(false);
    setVisible(false);
  }

  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kPakunEnd)
                                  .stops({1, kGattaiEnd, kCongEnd, kPakunEnd})
                                  .label("gattai", kGattai)
                                  .label("cong", kCong)
                                  .label("pakun", kPakun)
                                  .at(1, &FobrelScissors::onFirstFrame)
                                  .at(kGattaiEnd, &FobrelScissors::onGattaiEnd)
                                  .at(188, &FobrelScissors::onSwapDepth)
                                  .at(212, &FobrelScissors::onSwapDepth)
                                  .at(kPakunEnd, &FobrelScissors::onPakunEnd);
    return t;
  }

 protected:
  void onFirstFrame() { registerOrStop(*this); }

  void onGattaiEnd() {
    if (!gameOrStop(*this)) return;
    if (Clip* wing = parent() ? parent()->child("wing") : nullptr) wing->gotoAndPlay("big");
  }

  // Items 5 and 2 change places in the scene's depth order, and back.
  void onSwapDepth() {
    FobrelContainer* g = gameOrStop(*this);
    if (!g) return;
    Clip* scene = g->scene();
    Clip* five = g->sceneClip("p5");
    Clip* two = g->sceneClip("p2");
    if (scene && five && two) scene->swapChildren(*five, *two);
  }

  void onPakunEnd() {
    FobrelContainer* g = gameOrStop(*this);
    if (!g) return;
    if (Clip* five = g->sceneClip("p5")) five->gotoAndPlay("re");
  }

  // "pakun": the scissors fly to the sprout, snip, and its top falls away;
  // then they fly back to item 5. "gattai" and "cong": big scissors beside
  // the combined figure.
  void frameChanged() override {
    using namespace art;
    const int f = currentFrame();
    setVisible(f > 1);
    if (f <= 1) return;
    double open = 0.5 + 0.5 * std::sin(f * 0.9);
    std::vector<Shape> s;
    if (f >= kPakun) {
      Point home{0, 0};
      Point sprout = toLocal(kItem1At.x, kItem1At.y - 36);
      Point snipper = toLocal(kItem5At.x, kItem5At.y);
      Point at = f < 140   ? lerp(home, sprout, progress(f, kPakun, 140))
                 : f < 190 ? sprout
                           : lerp(sprout, snipper, progress(f, 190, 212));
      if (f >= 140 && f < 190) drawCutSprout(s, sprout, progress(f, 160, 190));
      drawScissors(s, at, f < 140 || f >= 175 ? 0.4 : open, 1);
      setVisible(f < kPakunEnd);
    } else {
      drawScissors(s, {0, 0}, f >= kCong ? 0.9 : open, f >= kCong ? 1.6 : 1.4);
    }
    setShapes(std::move(s));
  }

 private:
  Point toLocal(double sceneX, double sceneY) const {
    FobrelContainer* g = fobrelGame(*this);
    Clip* scene = g ? g->scene() : nullptr;
    if (!scene) return {0, 0};
    return stageToLocal(scene->localToStage({sceneX, sceneY}));
  }

  static void drawScissors(std::vector<Shape>& s, Point at, double open, double size) {
    using namespace art;
    double a = 0.15 + 0.45 * open;
    for (double side : {-1.0, 1.0}) {
      double ang = side * a;
      Point tip{at.x + std::cos(ang) * 34 * size, at.y + std::sin(ang) * 34 * size};
      Point back{at.x - std::cos(ang) * 12 * size, at.y - std::sin(ang) * 12 * size};
      s.push_back(Shape::line({back, tip}, kSteel, 5 * size));
      s.push_back(Shape::circle(back.x - std::cos(ang) * 7 * size,
                                back.y - std::sin(ang) * 7 * size, 7 * size, 0, rgb(0xd0302a),
                                3 * size));
    }
    s.push_back(Shape::circle(at.x, at.y, 3 * size, kInk));
  }

  // The sprout as it is cut: the stem stays, the top falls away and fades.
  static void drawCutSprout(std::vector<Shape>& s, Point top, double fall) {
    using namespace art;
    Point foot{top.x, top.y + 36};
    s.push_back(Shape::line({foot, {foot.x, foot.y - 12}}, rgb(0x3b7d32), 4));
    double y = top.y - 6 + fall * 40;
    Color c = withAlpha(kSprout, 1 - fall);
    s.push_back(Shape::ellipse({top.x - 22, y + 6, 20, 10}, c, withAlpha(kInk, 1 - fall), 2));
    s.push_back(Shape::circle(top.x + fall * 16, y - 2, 13, withAlpha(rgb(0xffe08a), 1 - fall),
                              withAlpha(kInk, 1 - fall), 2));
  }
};

RegisterClip<FobrelScissors> reg("FOBREL_SCISSORS");

}  // namespace

}  // namespace yt::fobrel
