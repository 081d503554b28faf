// LISPET_ITEM_M2 (`p2`, level m2, cap 4): lights the light chain of one tier
// per step, from the top tier down; the chain's last light ends the step.
// Its fourth step ends only after the sweep has run over all twenty lights.
// Each replay's tier raises m2.
#include <string>

#include "games/lispet/lispet_art.h"
#include "games/lispet/lispet_item.h"
#include "runtime/library.h"

namespace yt::lispet {

namespace {

constexpr int kOn = 3;

class LispetItemM2 : public LispetItem {
 public:
  LispetItemM2() : LispetItem(timeline(), 2, kOn, {}) {}

  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(13)
                                  .label("stay", 2)
                                  .stop(2)
                                  .label("on", kOn)
                                  .stops({8, 9, 10, 11})
                                  .child("LEVELUP", "m2", 9, 9, art::markerAt(2))
                                  .child("LEVELUP", "m2", 10, 10, art::markerAt(2))
                                  .child("LEVELUP", "m2", 11, 11, art::markerAt(2))
                                  .at(1, &LispetItemM2::onItemStart)
                                  .at(8, &LispetItemM2::onTier1)
                                  .at(9, &LispetItemM2::onTier2)
                                  .at(10, &LispetItemM2::onTier3)
                                  .at(11, &LispetItemM2::onTier4)
                                  .at(13, &LispetItemM2::handOnAndRest);
    return t;
  }

 private:
  void onTier1() { light("t1.h1"); }
  void onTier2() { light("t2.p.h1"); }
  void onTier3() { light("t3.p.h1"); }
  void onTier4() { light("t4.p.h1"); }

  void light(const std::string& firstLight) {
    Clip* all = scene();
    if (!all) return;
    if (Clip* h = all->find(firstLight)) h->gotoAndPlay("on");
  }
};

RegisterClip<LispetItemM2> reg("LISPET_ITEM_M2");

}  // namespace

}  // namespace yt::lispet
