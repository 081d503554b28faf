// TARQUEL_RETURN_HOME (a piece's `modori`): the flight home. "off" (frame 1)
// rests with its step counter `k` at 0; played from "on", its frame 6 takes
// a step and frame 7 goes back to "on". Two steps each jump two thirds of
// the way home (a third, then a ninth of the distance is left); the third
// lands the piece exactly on its home spot, silences the flight's sound and
// gives the piece its own depth back.
#include "games/tarquel/tarquel_container.h"
#include "games/tarquel/tarquel_piece.h"
#include "runtime/library.h"

namespace yt::tarquel {

namespace {

constexpr int kOn = 4;
constexpr int kStep = 6;
constexpr int kBack = 7;

class TarquelReturnHome : public Clip {
 public:
  TarquelReturnHome() : Clip(timeline()) { setMouseEnabled(false); }
  int k = 0;

 private:
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kBack)
                                  .label("off", 1)
                                  .stop(1)
                                  .label("on", kOn)
                                  .code(1,
                                        [](Clip& c) { static_cast<TarquelReturnHome&>(c).k = 0; })
                                  .at(kStep, &TarquelReturnHome::onStep)
                                  .code(kBack, [](Clip& c) { c.gotoAndPlay("on"); });
    return t;
  }

  void onStep() {
    TarquelContainer* g = gameOrStop(*this);
    auto* piece = dynamic_cast<TarquelPiece*>(parent());
    if (!g || !piece) return;
    k += 1;
    if (k < 3) {
      piece->setPosition(piece->x() - (piece->x() - piece->X_org) / 1.5,
                         piece->y() - (piece->y() - piece->Y_org) / 1.5);
      return;
    }
    g->smf("nashi");
    piece->setPosition(piece->X_org, piece->Y_org);
    g->swapWithMarker(*piece);
    gotoAndStop("off");
  }
};

RegisterClip<TarquelReturnHome> reg("TARQUEL_RETURN_HOME");

}  // namespace

}  // namespace yt::tarquel
