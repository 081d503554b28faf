// CONGRATULATIONS: the container's `allMax`, the all-MAX celebration. The
// tray plays it from "on" after its verdict when every item is "MAX": a
// banner grows over the foot of the tree, the starry sky comes out at its frame
// 7, and at frame 17 it stops and keeps showing the banner.
#include <algorithm>

#include "frame/stop_registry.h"
#include "games/lispet/lispet_art.h"
#include "games/lispet/lispet_container.h"
#include "runtime/library.h"

namespace yt::lispet {

namespace {

constexpr int kOn = 2;
constexpr int kSky = 7;
constexpr int kShown = 17;

class Congratulations : public Clip {
 public:
  Congratulations() : Clip(timeline()) {
    art::passTaps(*this);
    auto banner = std::make_shared<Clip>();
    banner->setName("banner");
    std::vector<Shape> s = {Shape::roundRect({-170, -34, 340, 68}, 16,
                                             art::withAlpha(art::kNight, 0.9), art::kGold, 3)};
    s.push_back(art::star(-140, 0, 16, art::kStar, rgb(0xa87c00), 1.5));
    s.push_back(art::star(140, 0, 16, art::kStar, rgb(0xa87c00), 1.5));
    banner->setShapes(s);
    art::caption(*banner, "title", "ALL MAX!", -120, -30, 240, art::kGold, 30);
    art::caption(*banner, "sub", "Merry Christmas!", -120, 8, 240, art::kWhite, 16);
    // Over the foot of the tree, clear of the panels and their levels.
    banner->setPosition(art::kTreeX, art::kGroundY - 36);
    addChild(banner);
    setVisible(false);
  }

  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kShown)
                                  .stop(1)
                                  .label("on", kOn)
                                  .stop(kShown)
                                  .at(1, &Congratulations::onFirstFrame)
                                  .at(kSky, &Congratulations::onStarrySky);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    setVisible(f >= kOn);
    double k = art::progress(f + 1, kOn, kShown);
    if (Clip* banner = child("banner")) banner->setScale(k < 1 ? 0.2 + 0.9 * k : 1.0);
  }

 private:
  void onFirstFrame() {
    frame::registerForStop(*this);
    stop();
  }

  void onStarrySky() {
    LispetContainer* g = lispetGame(*this);
    if (!g) return;
    if (Clip* sky = g->child("hoshizora")) sky->gotoAndPlay("on");
  }
};

RegisterClip<Congratulations> reg("CONGRATULATIONS");

}  // namespace

}  // namespace yt::lispet
