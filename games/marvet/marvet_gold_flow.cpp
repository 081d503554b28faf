// MARVET_GOLD_FLOW (`gold`): the gold poured into the source runs the whole
// way the water took: the pond, the channel one block a pass (asking for
// the music "lvl3" each pass), the big waterfall, then the waterfall's way
// down to the third pedestal, whose gold stretch hands on.
#include <string>

#include "frame/stop_registry.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_fall_path.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kOn = 2;
constexpr int kChannelHead = 3;
constexpr int kLoop = 4;
constexpr int kNext = 5;
constexpr int kDone = 30;
constexpr int kEarlier = 2;  // the gold runs the waterfall's way two frames earlier
constexpr int kChannelFrom = 10;
constexpr int kChannelEnd = 26;

class MarvetGoldFlow : public Clip {
 public:
  MarvetGoldFlow() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(kDone)
          .label("on", kOn)
          .label("on2", kLoop)
          .stops({1, kDone})
          .at(1, &MarvetGoldFlow::onFirstFrame)
          .at(kOn, &MarvetGoldFlow::onPond)
          .at(kChannelHead, &MarvetGoldFlow::onChannelHead)
          .at(kLoop, &MarvetGoldFlow::onLoop)
          .at(kNext, &MarvetGoldFlow::onNext);
      for (const FallStep& step : fallPath()) {
        tl.code(step.waterfallFrame - kEarlier, [&step](Clip& c) {
          if (MarvetScene* s = marvetScene(c)) runFallStep(*s, step, true);
        });
      }
      return tl;
    }();
    return t;
  }

  int k = kChannelFrom;

 private:
  void gild(const std::string& name) {
    MarvetScene* s = marvetScene(*this);
    if (!s) return;
    if (Clip* block = s->child(name)) block->gotoAndPlay("gold");
  }
  void onFirstFrame() {
    frame::registerForStop(*this);
    k = kChannelFrom;
  }
  void onPond() {
    for (int n = 1; n <= 9; ++n) gild("b1_" + std::to_string(n));
  }
  void onChannelHead() { gild("b1_26"); }
  void onLoop() {
    MarvetContainer* g = marvetGame(*this);
    if (!g) return;
    g->bgm_F("lvl3");
    gild("b1_" + std::to_string(k));
  }
  void onNext() {
    k += 1;
    if (k < kChannelEnd) return gotoAndPlay("on2");
    MarvetScene* s = marvetScene(*this);
    if (!s) return;
    if (Clip* fall = s->child("ootaki")) fall->gotoAndPlay("gold");
  }
};

RegisterClip<MarvetGoldFlow> reg("MARVET_GOLD_FLOW");

}  // namespace

}  // namespace yt::marvet
