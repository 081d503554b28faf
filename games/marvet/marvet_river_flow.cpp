// MARVET_RIVER_FLOW (`river`): the water runs from the pond along the first
// channel, b1_26 first and then b1_10 … b1_25, one block a pass, while the
// scene waits; then the scene plays on.
#include <string>

#include "frame/stop_registry.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kStay = 2;
constexpr int kOn = 3;
constexpr int kFirstBlock = 7;
constexpr int kLoop = 9;
constexpr int kNext = 10;
constexpr int kChannelFrom = 10;
constexpr int kChannelEnd = 26;  // one past the last block b1_25

class MarvetRiverFlow : public Clip {
 public:
  MarvetRiverFlow() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kNext)
                                  .label("stay", kStay)
                                  .stop(kStay)
                                  .label("on", kOn)
                                  .label("on2", kLoop)
                                  .at(1, &MarvetRiverFlow::onFirstFrame)
                                  .at(kFirstBlock, &MarvetRiverFlow::onFirstBlock)
                                  .at(kLoop, &MarvetRiverFlow::onLoop)
                                  .at(kNext, &MarvetRiverFlow::onNext);
    return t;
  }

  int k = kChannelFrom;

 private:
  void onFirstFrame() {
    frame::registerForStop(*this);
    k = kChannelFrom;
    gotoAndStop(kStay);
  }
  void water(const std::string& name) {
    MarvetScene* s = marvetScene(*this);
    if (!s) return;
    if (Clip* block = s->child(name)) block->gotoAndPlay("water");
  }
  void onFirstBlock() { water("b1_26"); }
  void onLoop() { water("b1_" + std::to_string(k)); }
  void onNext() {
    k += 1;
    if (k < kChannelEnd) return gotoAndPlay("on2");
    stop();
    if (MarvetScene* s = marvetScene(*this)) s->play();
  }
};

RegisterClip<MarvetRiverFlow> reg("MARVET_RIVER_FLOW");

}  // namespace

}  // namespace yt::marvet
