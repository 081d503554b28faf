// MARVET_FLOWER_PLANT (`s6`): the small plant that flowers at its third
// stage; the digger takes the flower for the vase ("non").
#include "frame/stop_registry.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_plant.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kFlowers = 19;
constexpr int kNon = 22;
constexpr int kTaken = 28;
// One frame past the rest at 28: a play sent to the resting clip enters 29 and its code steps
// straight back.
constexpr int kLast = kTaken + 1;

class MarvetFlowerPlant : public Clip {
 public:
  MarvetFlowerPlant() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(kLast).label("non", kNon).stop(kTaken);
      addStages(tl, smallPlantStages());
      tl.at(1, &MarvetFlowerPlant::onFirstFrame)
          .at(kFlowers, &MarvetFlowerPlant::onFlowers)
          .code(kLast, [](Clip& c) { c.prevFrame(); });
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    // From "non" on the plant is drawn fully grown, since those frames lie after the growth stages
    // and only the flower changes.
    std::vector<Shape> s = smallPlant(f >= kNon ? 1 : growth(smallPlantStages(), f));
    // The flower opens from frame 15 to 19 and shrinks away from 22 to 28. A bloom of 0.5 gives
    // radius 4; at 0 the circle is left out, as it would still have radius 2.
    const double bloom = f >= kNon ? 1 - yt::art::progress(f, kNon, kTaken)
                         : f >= 15 ? yt::art::progress(f, 15, kFlowers)
                                   : 0;
    if (bloom > 0) s.push_back(Shape::circle(0, -20, 2 + 4 * bloom, rgb(0xf06aa0), art::kInk, 1));
    setShapes(std::move(s));
  }

 private:
  void onFirstFrame() { frame::registerForStop(*this); }
  void onFlowers() {
    // Set at frame 19, where the opening ends, so the game learns of the flower once it is fully
    // drawn.
    if (MarvetContainer* g = marvetGame(*this)) g->flower = 1;
  }
};

RegisterClip<MarvetFlowerPlant> reg("MARVET_FLOWER_PLANT");

}  // namespace

}  // namespace yt::marvet
