// LISPET_ITEM_M1 (`p1`, level m1, cap 4): hangs three sets of decorations on
// the tree tiers, one set per step (its entry and two replays), each set
// raising m1. With the tree's power on, every set also moves the scene one
// frame on, so the scene's frame follows p1's level.
#include <string>
#include <utility>
#include <vector>

#include "games/lispet/lispet_art.h"
#include "games/lispet/lispet_item.h"
#include "runtime/library.h"

namespace yt::lispet {

namespace {

constexpr int kOn = 3;

// (tier, decoration) of each set.
using Set = std::vector<std::pair<int, int>>;
const Set kSet1 = {{1, 1}, {1, 3}, {1, 5}, {2, 2}, {2, 4}, {3, 1}, {3, 3}, {3, 5}, {4, 2}, {4, 4}};
const Set kSet2 = {{1, 2}, {1, 4}, {2, 1}, {2, 3}, {2, 5}, {3, 2}, {3, 4}, {4, 1}, {4, 3}, {4, 5}};
const Set kSet3 = {{1, 6}, {1, 7}, {2, 6}, {2, 7}, {3, 6}, {3, 7}, {4, 6}, {4, 7}, {4, 8}};

class LispetItemM1 : public LispetItem {
 public:
  LispetItemM1() : LispetItem(timeline(), 1, kOn, {{9, 15}, {16, 23}, {24, 29}}) {}

  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(30)
                                  .label("stay", 2)
                                  .stop(2)
                                  .label("on", kOn)
                                  .child("LEVELUP", "m1", 9, 9, art::markerAt(1))
                                  .child("LEVELUP", "m1", 16, 16, art::markerAt(1))
                                  .child("LEVELUP", "m1", 24, 24, art::markerAt(1))
                                  .at(1, &LispetItemM1::onItemStart)
                                  .at(9, &LispetItemM1::onFirstSet)
                                  .at(15, &LispetItemM1::handOnAndStop)
                                  .at(16, &LispetItemM1::onSecondSet)
                                  .at(23, &LispetItemM1::handOnAndStop)
                                  .at(24, &LispetItemM1::onThirdSet)
                                  .at(30, &LispetItemM1::handOnAndRest);
    return t;
  }

 private:
  void onFirstSet() { hang(kSet1); }
  void onSecondSet() { hang(kSet2); }
  void onThirdSet() { hang(kSet3); }

  void hang(const Set& set) {
    LispetContainer* g = lispet();
    Clip* all = scene();
    if (!g || !all) return;
    for (const auto& [k, d] : set) {
      std::string path = k == 1 ? "t1.d" : "t" + std::to_string(k) + ".p.d";
      if (Clip* deco = all->find(path + std::to_string(d))) deco->gotoAndPlay("on");
    }
    if (g->dengen == 1) all->nextFrame();
  }
};

RegisterClip<LispetItemM1> reg("LISPET_ITEM_M1");

}  // namespace

}  // namespace yt::lispet
