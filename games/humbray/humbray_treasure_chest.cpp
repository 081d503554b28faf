// HUMBRAY_TREASURE_CHEST: the board's chest. It rests closed; from
// "buruburu" it shakes, looping while the game is shown; at "stay" it
// stands open.
#include <cmath>

#include "games/humbray/humbray_art.h"
#include "games/humbray/humbray_container.h"
#include "runtime/library.h"

namespace yt::humbray {

namespace {

// Frame 1 is closed, 2 to 5 shake and 6 is open.
constexpr int kShake = 2, kShakeEnd = 5, kOpen = 6;

class HumbrayTreasureChest : public Clip {
 public:
  HumbrayTreasureChest() : Clip(timeline()) { frameChanged(); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kOpen)
                                  .label("buruburu", kShake)
                                  .label("stay", kOpen)
                                  .stops({1, kOpen})
                                  .at(1, &HumbrayTreasureChest::onFirstFrame)
                                  .at(kShakeEnd, &HumbrayTreasureChest::onShakeEnd);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    const bool open = f == kOpen;
    // Even frames shift the chest 4 to the left, odd ones 4 to the right. The loop goes from 5
    // back to 2, so the sides keep alternating across the jump. Body, band, lid and lock all add
    // the same dx and move as one.
    const double dx = f >= kShake && f <= kShakeEnd ? (f % 2 == 0 ? -4 : 4) : 0;
    const Color wood = rgb(0xa0642c), band = art::kGold;
    std::vector<Shape> s{Shape::roundRect({-50 + dx, -30, 100, 60}, 8, wood, art::kInk, 3),
                         Shape::rect({-50 + dx, -8, 100, 8}, band, art::kInk, 1.5)};
    // The raised lid needs no dx, which is 0 on the open frame.
    if (open) {
      s.push_back(Shape::roundRect({-50, -78, 100, 36}, 10, wood, art::kInk, 3));
      s.push_back(Shape::ellipse({-40, -44, 80, 24}, art::withAlpha(art::kGold, 0.9)));
    } else {
      s.push_back(Shape::roundRect({-52 + dx, -54, 104, 28}, 12, wood, art::kInk, 3));
      s.push_back(Shape::rect({-8 + dx, -30, 16, 18}, band, art::kInk, 1.5));
    }
    setShapes(std::move(s));
  }

 private:
  void onFirstFrame() {
    stop();
    art::passTaps(*this);
  }
  // Frame 5 has no stop of its own, so this action decides: back to "buruburu" with a game, a halt
  // without one. The loop has no count; the chest sequence ends it by sending the chest to "stay".
  void onShakeEnd() {
    if (humbrayGame(*this)) {
      gotoAndPlay("buruburu");
    } else {
      stop();
    }
  }
};

RegisterClip<HumbrayTreasureChest> reg("HUMBRAY_TREASURE_CHEST");

}  // namespace

}  // namespace yt::humbray
