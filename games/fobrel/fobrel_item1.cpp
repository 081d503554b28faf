// FOBREL_ITEM1 (`p1`), the sprout: it only comes in. Item 5's removal (with
// the scissors of item 2's pair) and the finale's winged head send it to
// "non", where it is no longer shown and every later showing passes.
#include "frame/scene_item.h"
#include "games/fobrel/fobrel_art.h"
#include "runtime/library.h"

namespace yt::fobrel {

namespace {

constexpr int kStay = 2;
constexpr int kOn = 3;
constexpr int kEntryEnd = 21;
constexpr int kNon = 24;

class FobrelItem1 : public frame::SceneItem {
 public:
  FobrelItem1() : SceneItem(timeline()) {
    using namespace art;
    std::vector<Shape> s;
    s.push_back(Shape::line({{0, 0}, {0, -30}}, rgb(0x3b7d32), 4));
    s.push_back(Shape::ellipse({-24, -26, 22, 11}, kSprout, kInk, 2));
    s.push_back(Shape::ellipse({2, -34, 22, 11}, kSprout, kInk, 2));
    s.push_back(body(0, -44, 14, 13, rgb(0xffe08a)));
    add(s, eyes(0, -46, 11, 4));
    s.push_back(mouth(0, -38, 8, 0.8));
    s.push_back(Shape::ellipse({-16, -4, 32, 8}, kSoil, kInk, 1.5));
    setShapes(std::move(s));
    caption(*this, "Sprout", 0, 6);
    setVisible(false);
  }

  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(28)
                                  .label("stay", kStay)
                                  .stop(kStay)
                                  .label("on", kOn)
                                  .label("non", kNon)
                                  .stop(kNon)
                                  .at(1, &FobrelItem1::onItemStart)
                                  .at(kEntryEnd, &FobrelItem1::handOnAndStop)
                                  .at(23, &FobrelItem1::handOnAndRest)
                                  .at(28, &FobrelItem1::handOnAndRest);
    return t;
  }

 protected:
  // Shown from its entry until it is cut away; it grows in during "on".
  void frameChanged() override {
    const int f = currentFrame();
    setVisible(f >= kOn && f < kNon);
    if (f >= kOn && f <= kEntryEnd) setScale(0.2 + 0.8 * art::progress(f, kOn, kOn + 8));
  }
};

RegisterClip<FobrelItem1> reg("FOBREL_ITEM1");

}  // namespace

}  // namespace yt::fobrel
