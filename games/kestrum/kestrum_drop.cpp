// KESTRUM_DROP (`vorn.touka`): the tapped panel's item falls from the tray
// into the world, one label per item ("p1" … "p8"); its landing sends the
// landing marker to "on", which starts the turn.
#include <string>

#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_container.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

constexpr int kDropFrames = 12;
constexpr int firstOf(int n) { return 2 + (n - 1) * kDropFrames; }

class KestrumDrop : public Clip {
 public:
  KestrumDrop() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(firstOf(9) - 1).label("stay", 1).stop(1);
      for (int n = 1; n <= 8; ++n) {
        tl.label("p" + std::to_string(n), firstOf(n))
            .at(firstOf(n) + kDropFrames - 1, &KestrumDrop::onLanding);
      }
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f < 2) {
      setShapes({});
      return;
    }
    const int n = (f - 2) / kDropFrames + 1;
    const double k = art::progress(f, firstOf(n), firstOf(n) + kDropFrames - 1);
    const Point to = art::itemSpot(n);
    const double y = yt::art::lerp(560.0, to.y, k);
    setShapes({Shape::circle(to.x, y, 16, art::itemColour(n), art::kInk, 2)});
  }

 private:
  void onLanding() {
    gotoAndStop("stay");
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    if (Clip* marker = sceneClip(*g, "boss.vorn")) marker->gotoAndStop("on");
  }
};
RegisterClip<KestrumDrop> regDrop("KESTRUM_DROP");

}  // namespace

}  // namespace yt::kestrum
