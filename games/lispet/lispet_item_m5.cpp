// LISPET_ITEM_M5 (`p5`, level m5, cap 2): the moles. At its entry the mole
// of each tier comes out, one tier after another; at its one replay each
// mole acts again ("on2") and m5 rises.
#include <string>

#include "games/lispet/lispet_art.h"
#include "games/lispet/lispet_item.h"
#include "runtime/library.h"

namespace yt::lispet {

namespace {

constexpr int kOn = 3;

class LispetItemM5 : public LispetItem {
 public:
  LispetItemM5() : LispetItem(timeline(), 5, kOn, {{26, 41}}) {}

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(42)
          .label("stay", 2)
          .stop(2)
          .label("on", kOn)
          .child("LEVELUP", "m5", 26, 26, art::markerAt(5))
          .at(1, &LispetItemM5::onItemStart)
          .at(25, &LispetItemM5::handOnAndStop)
          .at(42, &LispetItemM5::handOnAndRest);
      // Out one tier after another, then the second act in the same rhythm.
      for (int k = 1; k <= 4; ++k) {
        tl.code(4 + 3 * k, [k](Clip& c) { static_cast<LispetItemM5&>(c).playMole(k, "on"); });
        tl.code(23 + 3 * k, [k](Clip& c) { static_cast<LispetItemM5&>(c).playMole(k, "on2"); });
      }
      return tl;
    }();
    return t;
  }

  void playMole(int k, const char* label) {
    Clip* all = scene();
    if (!all) return;
    std::string path = k == 1 ? "t1.mole" : "t" + std::to_string(k) + ".p.mole";
    if (Clip* mole = all->find(path)) mole->gotoAndPlay(label);
  }
};

RegisterClip<LispetItemM5> reg("LISPET_ITEM_M5");

}  // namespace

}  // namespace yt::lispet
