// MARVET_BIG_WATERFALL (`ootaki`): the fall at the end of the first
// channel. The gold makes it a golden fall; the drought shows its last
// water drying up.
#include "games/marvet/marvet_art.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kRest = 1;
constexpr int kGold = 2;
constexpr int kGolden = 12;
constexpr int kDrought = 13;
constexpr int kDried = 24;

class MarvetBigWaterfall : public Clip {
 public:
  MarvetBigWaterfall() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kDried)
                                  .label("gold", kGold)
                                  .label("kanbatsu", kDrought)
                                  .stops({kRest, kGolden, kDried});
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    Color c = art::kWater;
    double width = 8;
    if (f >= kGold && f <= kGolden) {
      c = art::mix(art::kWater, art::kGold, yt::art::progress(f, kGold, kGolden));
    } else if (f >= kDrought) {
      width *= 1 - yt::art::progress(f, kDrought, kDried);
    } else {
      width = 0;
    }
    if (width <= 0) return setShapes({});
    const Rect head = art::blockBox("b1_26");
    const double x = head.x + head.w / 2;
    setShapes({Shape::rect({x - width / 2, head.y + head.h, width, 60}, art::withAlpha(c, 0.85))});
  }
};

RegisterClip<MarvetBigWaterfall> reg("MARVET_BIG_WATERFALL");

}  // namespace

}  // namespace yt::marvet
