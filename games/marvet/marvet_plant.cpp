// The plain plants of the three rows (MARVET_TREE, MARVET_SMALL_PLANT,
// MARVET_BUSH) and what every plant shares: its stages and its look. The
// bush o2 carries the digger's ladder ("hashigo_go"); the bush o6 goes when
// the torch walk passes ("non").
#include "games/marvet/marvet_plant.h"

#include "frame/stop_registry.h"
#include "games/marvet/marvet_art.h"
#include "runtime/library.h"

namespace yt::marvet {

// Each row's table is built on the first call and shared by its plants. The ends must rise, since
// growth() takes the first one not below the frame, and the rest must lie past the last end.
const PlantStages& tallTreeStages() {
  static const PlantStages s{{8, 15, 21, 28, 34, 47, 52}, 53};
  return s;
}
const PlantStages& smallPlantStages() {
  static const PlantStages s{{8, 15, 19}, 20};
  return s;
}
const PlantStages& bushStages() {
  static const PlantStages s{{8, 15, 21, 27, 33}, 35};
  return s;
}

// The caller must give the timeline at least rest + 1 frames, or the step back has no frame to run
// on.
void addStages(Timeline& t, const PlantStages& stages) {
  t.label("stay", 1).label("on", 2).stop(1).stop(stages.rest);
  for (int end : stages.ends) t.stop(end);
  // A small plant played on from its rest at 20 enters 21 and returns to 20, so its look doesn't
  // change.
  t.code(stages.rest + 1, [](Clip& c) { c.prevFrame(); });
}

// Each stage adds an equal share however many frames it lasts. For the small plants, frame 8 gives
// 1/3, frame 15 gives 2/3 and frame 19 gives 1; the rest at 20 passes the loop and gives 1 too.
double growth(const PlantStages& stages, int frame) {
  if (frame <= 1) return 0;
  const int n = static_cast<int>(stages.ends.size());
  int from = 1;
  for (int i = 0; i < n; ++i) {
    if (frame <= stages.ends[i]) return (i + yt::art::progress(frame, from, stages.ends[i])) / n;
    from = stages.ends[i];
  }
  return 1;
}

namespace {
constexpr Color kTrunk = rgb(0x7a5230);
constexpr Color kLeaves = rgb(0x3f8f3a);
}  // namespace

std::vector<Shape> tallTree(double g) {
  if (g <= 0) return {};
  // The trunk grows from 8 to 60 high and the crown's radius from 4 to 16; up is negative y, so
  // the top lies at -h.
  const double h = 8 + 52 * g, r = 4 + 12 * g;
  return {Shape::rect({-2 - 2 * g, -h, 4 + 4 * g, h}, kTrunk, art::kInk, 1),
          Shape::circle(0, -h, r, kLeaves, art::kInk, 1)};
}

std::vector<Shape> smallPlant(double g) {
  if (g <= 0) return {};
  const double h = 4 + 14 * g;
  return {Shape::line({{0, 0}, {0, -h}}, art::kGrass, 2),
          Shape::ellipse({-6 * g - 2, -h * 0.6, 6 * g + 2, 4}, art::kGrass),
          Shape::ellipse({0, -h * 0.8, 6 * g + 2, 4}, art::kGrass)};
}

std::vector<Shape> bush(double g) {
  if (g <= 0) return {};
  // At full growth r is 14, making the ellipse 28 wide and 19.6 high; its lower edge stays at y 0
  // throughout.
  const double r = 3 + 11 * g;
  return {Shape::ellipse({-r, -1.4 * r, 2 * r, 1.4 * r}, art::mix(kLeaves, art::kGrass, 0.5),
                         art::kInk, 1)};
}

namespace {

class MarvetTree : public Clip {
 public:
  MarvetTree() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(tallTreeStages().rest + 1);
      addStages(tl, tallTreeStages());
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override { setShapes(tallTree(growth(tallTreeStages(), currentFrame()))); }
};

class MarvetSmallPlant : public Clip {
 public:
  MarvetSmallPlant() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(smallPlantStages().rest + 1);
      addStages(tl, smallPlantStages());
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    setShapes(smallPlant(growth(smallPlantStages(), currentFrame())));
  }
};

constexpr int kBushNon = 40;
constexpr int kLadder = 41;
constexpr int kLadderSet = 50;
constexpr int kLadderUsed = 51;

class MarvetBush : public Clip {
 public:
  MarvetBush() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(kLadderUsed)
          .label("non", kBushNon)
          .label("hashigo_go", kLadder)
          .stops({kBushNon, kLadderSet, kLadderUsed});
      // Growth ends at 36, where the step back sits, so a growing bush never plays into the frames
      // from 40 on; those need a jump.
      addStages(tl, bushStages());
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f == kBushNon) return setShapes({});
    if (f < kBushNon) return setShapes(bush(growth(bushStages(), f)));
    // The digger's ladder leans against the bush, then is taken down.
    std::vector<Shape> s = bush(1);
    // The ladder's top climbs to 40 by frame 50. At 51 only the bush is left, drawn full grown
    // whatever stage it had reached.
    if (f < kLadderUsed) {
      const double up = 40 * yt::art::progress(f, kLadder, kLadderSet);
      s.push_back(Shape::line({{-16, 0}, {-12, -up}}, rgb(0xb08040), 2));
      s.push_back(Shape::line({{-8, 0}, {-4, -up}}, rgb(0xb08040), 2));
    }
    setShapes(std::move(s));
  }
};

RegisterClip<MarvetTree> regTree("MARVET_TREE");
RegisterClip<MarvetSmallPlant> regSmall("MARVET_SMALL_PLANT");
RegisterClip<MarvetBush> regBush("MARVET_BUSH");

}  // namespace

}  // namespace yt::marvet
