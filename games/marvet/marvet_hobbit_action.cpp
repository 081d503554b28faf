// MARVET_HOBBIT_ACTION (`h_catch`): what the digger does on waking. The
// catch game goes back and forth with the figure without end, each side
// handing over to the other, until the scene sets `chuushi`; the walk into
// the pipe ends at the pipe piece, which ends that turn.
#include <cmath>

#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_hobbit.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

RegisterClip<MarvetHobbitAction> reg("MARVET_HOBBIT_ACTION");

constexpr int kStay = 2;
constexpr int kOn = 3;
constexpr int kHideTree = 37;
constexpr int kNageru = 45;  // before the stop check, so every exchange passes it
constexpr int kStopCheck = 53;
constexpr int kThrown = 66;
constexpr int kOreNoTurn = 67;
constexpr int kAnswer = 77;
constexpr int kOku = 78;
constexpr int kShowTree = 87;
constexpr int kPutDown = 101;
constexpr int kPaipGo = 102;
constexpr int kIntoPipe = 154;

}  // namespace

MarvetHobbitAction::MarvetHobbitAction()
    : Clip([]() -> const Timeline& {
        static const Timeline
            t = Timeline()
                    .frames(kIntoPipe)
                    .label("stay", kStay)
                    .label("on", kOn)
                    .label("nageru", kNageru)
                    .label("ore_no_turn", kOreNoTurn)
                    .label("oku", kOku)
                    .label("paip_go", kPaipGo)
                    .stops({kStay, kThrown, kPutDown, kIntoPipe})
                    // A level-up nothing reads: it only shows the effect, at the first throw.
                    .child("LEVELUP", "m24", kOn, kOn, Transform::at(-20, -50))
                    .at(1, &MarvetHobbitAction::onFirstFrame)
                    .at(kHideTree, &MarvetHobbitAction::onHideTree)
                    .at(kStopCheck, &MarvetHobbitAction::onStopCheck)
                    .at(kThrown, &MarvetHobbitAction::onThrown)
                    .at(kAnswer, &MarvetHobbitAction::onAnswer)
                    .at(kShowTree, &MarvetHobbitAction::onShowTree)
                    .at(kIntoPipe, &MarvetHobbitAction::onIntoPipe);
        return t;
      }()) {
  art::passTaps(*this);
}

void MarvetHobbitAction::frameChanged() {
  const int f = currentFrame();
  if (f >= kOn && f < kOku) {
    // The ball flies between the digger and his partner on the tree.
    double k = f < kOreNoTurn ? yt::art::progress(f, kOn, kThrown)
                              : 1 - yt::art::progress(f, kOreNoTurn, kAnswer);
    double x = -20 - 120 * k;
    double y = -40 - 40 * std::sin(k * M_PI);
    setShapes({Shape::circle(x, y, 5, art::itemColour(3), art::kInk, 1)});
  } else if (f >= kPaipGo) {
    // He walks off towards the pipe.
    double k = yt::art::progress(f, kPaipGo, kIntoPipe);
    setShapes(art::digger(-160 * k, 0, 0));
  } else {
    setShapes({});
  }
}

void MarvetHobbitAction::onFirstFrame() {
  shoki = 1;
  chuushi = 0;
  gotoAndStop("stay");
}

void MarvetHobbitAction::chuushi_F() {
  if (chuushi != 1) return;
  MarvetScene* s = marvetScene(*this);
  if (!s) return;
  chuushi = 0;
  s->catch_chu = 0;
  if (Clip* figure = s->child("h1")) figure->gotoAndStop("catch_stay");
  s->prevFrame();
}

void MarvetHobbitAction::onHideTree() {
  MarvetScene* s = marvetScene(*this);
  if (Clip* tree = s ? s->child("o2") : nullptr) tree->setVisible(false);
}

void MarvetHobbitAction::onStopCheck() {
  if (!marvetGame(*this) || chuushi != 1) return;
  chuushi_F();
  gotoAndPlay("oku");
}

void MarvetHobbitAction::onThrown() {
  MarvetScene* s = marvetScene(*this);
  if (Clip* figure = s ? s->child("h1") : nullptr) figure->gotoAndPlay("ore_no_turn");
}

// Only the first exchange of a game ends a turn.
void MarvetHobbitAction::onAnswer() {
  MarvetScene* s = marvetScene(*this);
  if (!s) {
    stop();
    return;
  }
  if (shoki == 1) {
    shoki = 0;
    s->end();
    s->prevFrame();
  }
  gotoAndPlay("nageru");
}

void MarvetHobbitAction::onShowTree() {
  MarvetScene* s = marvetScene(*this);
  if (Clip* tree = s ? s->child("o2") : nullptr) tree->setVisible(true);
}

void MarvetHobbitAction::onIntoPipe() {
  MarvetContainer* g = marvetGame(*this);
  MarvetScene* s = g ? g->scene() : nullptr;
  Clip* pipe = s ? s->find("t7.paip02") : nullptr;
  if (!pipe) return;
  pipe->gotoAndPlay(g->mochiageru == 1 && g->level(5) == Value(1) ? "hobbit_paip_in1"
                                                                  : "hobbit_paip_in2");
}

}  // namespace yt::marvet
