// The last treasure, which the soldiers' orb guards: KESTRUM_LAST_TREASURE
// (closed on its first frame, "open" opens it), shown by the last dungeon as
// `takara2`, and KESTRUM_LAST_TREASURE_HOLDER, the picture of it on the road
// (child `takara2`), shown only once the orb is in the dungeon.
#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_location.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

constexpr int kOpen = 2;
constexpr int kOpened = 20;

class KestrumLastTreasure : public Clip {
 public:
  KestrumLastTreasure() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(kOpened).label("open", kOpen).stops({1, kOpened});
    return t;
  }

 protected:
  // A chest on a pedestal; opened, a crown rises out of it.
  void frameChanged() override {
    const int f = currentFrame();
    std::vector<Shape> s = {Shape::rect({-18, 8, 36, 8}, art::kStone, art::kInk, 1)};
    yt::art::add(s, chestShapes(f >= kOpen));
    if (f >= kOpen) {
      const double y = -18 - art::progress(f, kOpen, 12) * 16;
      s.push_back(Shape::polygon(
          {{-10, y}, {-10, y - 10}, {-5, y - 5}, {0, y - 12}, {5, y - 5}, {10, y - 10}, {10, y}},
          art::kGold, art::kInk, 1));
    }
    setShapes(s);
  }
};
RegisterClip<KestrumLastTreasure> regTreasure("KESTRUM_LAST_TREASURE");

class KestrumLastTreasureHolder : public Clip {
 public:
  KestrumLastTreasureHolder() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(1)
                                  .stop(1)
                                  .child("KESTRUM_LAST_TREASURE", "takara2", 1, 1)
                                  .code(1, [](Clip& c) {
                                    if (KestrumContainer* g = kestrumGame(c))
                                      c.setVisible(g->get("orb_ok") == Value(true));
                                  });
    return t;
  }
};
RegisterClip<KestrumLastTreasureHolder> regHolder("KESTRUM_LAST_TREASURE_HOLDER");

}  // namespace

}  // namespace yt::kestrum
