// MARVET_EARTH_BLOCK: one block of the cut-away earth (`b3_16`). A clip
// without code whose labels are its states: whole earth at frame 1, "non"
// dug out, "water"/"water2"/"water3" and "gold"/"gold2"/"gold3" played in,
// "green" grass, "black" hard rock, "kanbatsu" drying. The tufted kind holds
// a grass tuft `green` that grows when the river greens the field.
#include "games/marvet/marvet_art.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

struct State {
  const char* label;
  int first, last;
};
constexpr State kStates[] = {{"non", 2, 2},       {"water", 3, 8},   {"water2", 9, 14},
                             {"water3", 15, 20},  {"gold", 21, 26},  {"gold2", 27, 32},
                             {"gold3", 33, 38},   {"green", 39, 39}, {"black", 40, 40},
                             {"kanbatsu", 41, 46}};

Timeline blockTimeline(bool tufted) {
  Timeline t;
  t.frames(46).stop(1);
  for (const State& s : kStates) t.label(s.label, s.first).stop(s.last);
  if (tufted) t.child("MARVET_GREEN_TUFT", "green", 1, 46);
  return t;
}

class EarthBlock : public Clip {
 public:
  explicit EarthBlock(const Timeline& t) : Clip(t) {
    art::passTaps(*this);
    frameChanged();  // whole earth until dug
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    const std::string& state = currentLabel();
    const Rect box{0, 0, 12, 14};
    auto fill = [&](Color c) {
      setShapes({Shape::rect(box, c, art::mix(c, art::kInk, 0.3), 0.5)});
    };
    if (f == 1) return fill(art::kEarth);
    if (state == "non") return fill(art::kDug);
    if (state.rfind("water", 0) == 0) {
      double k = yt::art::progress(f, timeline().frameOf(state), timeline().frameOf(state) + 5);
      return fill(art::mix(art::kDug, art::kWater, k));
    }
    if (state.rfind("gold", 0) == 0) {
      double k = yt::art::progress(f, timeline().frameOf(state), timeline().frameOf(state) + 5);
      return fill(art::mix(art::kWater, art::kGold, k));
    }
    if (state == "green") return fill(art::kGrass);
    if (state == "black") return fill(art::kBlack);
    double k = yt::art::progress(f, 41, 46);
    fill(art::mix(art::kWater, art::kDry, k));
  }
};

class PlainBlock : public EarthBlock {
 public:
  PlainBlock() : EarthBlock(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = blockTimeline(false);
    return t;
  }
};

class TuftedBlock : public EarthBlock {
 public:
  TuftedBlock() : EarthBlock(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = blockTimeline(true);
    return t;
  }
};

// The grass tuft: nothing until the river greens the field, then it grows.
class GreenTuft : public Clip {
 public:
  GreenTuft() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(8).stop(1).label("on", 2).stop(8);
    return t;
  }

 protected:
  void frameChanged() override {
    if (currentFrame() == 1) return setShapes({});
    double h = 2 + 6 * yt::art::progress(currentFrame(), 2, 8);
    setShapes({Shape::polygon({{1, 0}, {4, -h}, {6, 0}, {8, -h * 0.8}, {11, 0}}, art::kGrass)});
  }
};

RegisterClip<PlainBlock> regPlain("MARVET_EARTH_BLOCK");
RegisterClip<TuftedBlock> regTufted("MARVET_TUFTED_BLOCK");
RegisterClip<GreenTuft> regTuft("MARVET_GREEN_TUFT");

}  // namespace

}  // namespace yt::marvet
