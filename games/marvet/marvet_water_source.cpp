// MARVET_WATER_SOURCE (`suigen`): the spring beside the pond. Dry until the
// water item sets it flowing; the gold poured in turns it golden and starts
// the gold flow; the drought dries it and ends the fire's turn.
#include "frame/stop_registry.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

// Runs a spring as one 49-frame timeline cut by four stops, so each stretch plays only once the
// playhead is sent past the stop before it. The water item enters at frame 3, while the labels
// "gold" and "kanbatsu" open the other two stretches. frameChanged redraws the spring from the
// frame number alone, and the codes on the last frames of the gold and drought stretches pass
// control to the scene.
constexpr int kDry = 2;
constexpr int kFlowing = 9;
constexpr int kGold = 10;
constexpr int kGolden = 24;
constexpr int kDrought = 25;
constexpr int kDried = 49;

class MarvetWaterSource : public Clip {
 public:
  MarvetWaterSource() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kDried)
                                  .stops({kDry, kFlowing, kGolden, kDried})
                                  .label("gold", kGold)
                                  .label("kanbatsu", kDrought)
                                  .child("LEVELUP", "m2", 6, 6,
                                         Transform::at(40, art::kGroundY - 20))
                                  .child("LEVELUP", "m20", 18, 18,
                                         Transform::at(40, art::kGroundY - 20))
                                  .at(1, &MarvetWaterSource::onFirstFrame)
                                  .at(kGolden, &MarvetWaterSource::onGolden)
                                  .at(kDried, &MarvetWaterSource::onDried);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    const Rect pond = art::blockBox("b1_1");
    const double x = pond.x + pond.w / 2, y = art::kGroundY;
    std::vector<Shape> s{Shape::ellipse({x - 14, y - 6, 28, 8}, art::kDry, art::kInk, 1)};
    // Water is the default colour, so a spring that had turned golden is drawn in water colour
    // again while it dries.
    Color c = art::kWater;
    double rise = 0;
    if (f > kDry && f <= kFlowing) {
      rise = yt::art::progress(f, kDry, kFlowing);
    } else if (f >= kGold && f <= kGolden) {
      rise = 1;
      c = art::mix(art::kWater, art::kGold, yt::art::progress(f, kGold, kGolden));
    } else if (f >= kDrought) {
      rise = 1 - yt::art::progress(f, kDrought, kDried);
    }
    // Without a rise only the dry basin is drawn, as on frames 1 and 2.
    if (rise > 0) {
      s.push_back(Shape::ellipse({x - 12, y - 5, 24, 6}, c));
      s.push_back(Shape::line({{x, y - 4}, {x, y - 4 - 14 * rise}}, c, 3));
    }
    setShapes(std::move(s));
  }

 private:
  void onFirstFrame() {
    frame::registerForStop(*this);
    // Frame 1 is only a set-up frame; the spring rests on frame 2, drawn dry.
    gotoAndStop(kDry);
  }
  void onGolden() {
    MarvetScene* s = marvetScene(*this);
    if (!s) return;
    if (Clip* gold = s->child("gold")) gold->gotoAndPlay("on");
  }
  void onDried() {
    MarvetContainer* g = marvetGame(*this);
    MarvetScene* s = g ? g->scene() : nullptr;
    if (!s) return;
    // The flag is cleared before the turn moves on, so whatever runs next already finds the spring
    // dry.
    g->suigen = 0;
    s->junbanNext();
  }
};

RegisterClip<MarvetWaterSource> reg("MARVET_WATER_SOURCE");

}  // namespace

}  // namespace yt::marvet
