// TARQUEL_DROP_TRACKER: inside a carried piece; its disc is the catch area.
// It tests once at the pick-up and then every frame: the target is the
// first empty house, h1 to h9, whose point the disc covers; that house
// lights up and becomes the piece's `droptarg`. A house it lit earlier that
// is no longer covered goes dark; one still covered when a lower-numbered
// house wins stays lit until the release.
#include <string>

#include "games/tarquel/tarquel_container.h"
#include "games/tarquel/tarquel_house.h"
#include "games/tarquel/tarquel_layout.h"
#include "games/tarquel/tarquel_piece.h"
#include "runtime/library.h"

namespace yt::tarquel {

namespace {

class TarquelDropTracker : public Clip {
 public:
  TarquelDropTracker() : Clip(timeline()) {
    setMouseEnabled(false);
    setShapes({Shape::circle(0, 0, layout::kCatchRadius, 0)});
  }
  std::string now_drop_t;

 private:
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(3)
                                  .label("on", 2)
                                  .at(1, &TarquelDropTracker::onFirstFrame)
                                  .at(2, &TarquelDropTracker::onTest)
                                  .code(3, [](Clip& c) {
                                    if (gameOrStop(c)) c.gotoAndPlay("on");
                                  });
    return t;
  }

  void onFirstFrame() {
    now_drop_t.clear();
    gotoAndPlay("on");
  }

  bool covers(const TarquelHouse& h) const { return coversPoint({h.x(), h.y()}); }

  void onTest() {
    TarquelContainer* g = tarquelGame(*this);
    auto* piece = dynamic_cast<TarquelPiece*>(parent());
    if (!g || !piece) return;
    if (!now_drop_t.empty()) {
      TarquelHouse* lit = g->house(now_drop_t);
      if (!lit || !covers(*lit)) {
        if (lit) lit->lightOff();
        now_drop_t.clear();
        piece->droptarg.clear();
      }
    }
    for (int n = 1; n <= 9; ++n) {
      TarquelHouse* h = g->house(n);
      if (h && h->k.empty() && covers(*h)) {
        h->lightOn();
        now_drop_t = h->name();
        piece->droptarg = h->name();
        return;
      }
      now_drop_t.clear();
      piece->droptarg.clear();
    }
  }
};

RegisterClip<TarquelDropTracker> reg("TARQUEL_DROP_TRACKER");

}  // namespace

}  // namespace yt::tarquel
