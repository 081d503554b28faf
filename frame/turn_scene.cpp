/*
 * Runs the turns of a game scene. The start handlers zero `kkk`, each ended turn raises it, and
 * endTurn compares it with the game's `panel_i` to choose between carrying on and finishing. Both
 * public endings go through endTurn, which does nothing when liveGame finds no game for the scene.
 * The last turn goes to onLastTurn, unless the roll-call has already begun.
 */
#include "frame/turn_scene.h"

#include "frame/game_container.h"
#include "frame/live_game.h"
#include "frame/order_sequencer.h"
#include "frame/panel_tray.h"
#include "frame/stop_registry.h"

namespace yt::frame {

OrderSequencer* TurnScene::junban() const { return childAs<OrderSequencer>("junban"); }

void TurnScene::onSceneStart() {
  registerForStop(*this);
  kkk = 0;
  stop();
}

void TurnScene::onUnregisteredSceneStart() {
  kkk = 0;
  stop();
}

void TurnScene::onSceneStartAndPlay() {
  registerForStop(*this);
  kkk = 0;
  play();
}

void TurnScene::junbanNext() {
  if (!liveGame(*this)) return;
  if (Clip* seq = child("junban")) seq->play();
}

void TurnScene::end() { endTurn(true); }

void TurnScene::end_F() { endTurn(false); }

void TurnScene::endTurn(bool lowersPlacingFlag) {
  GameContainer* g = liveGame(*this);
  if (!g) return;
  const GameParams& p = g->params();
  if (!p.scene.firstEndSound.empty()) g->se_F(p.scene.firstEndSound);
  // With panel_i at 7, the seventh call reaches 7 and is last for both generations; an eighth
  // gives 8, which only the later one still takes as last.
  ++kkk;
  auto* tray = g->panel();
  // A game whose roll-call has begun (an early finish) is over: its panels
  // stay as they are.
  const bool over = tray && tray->rollCallBegun();
  for (int i = 1; i <= g->panel_i && tray && !over; ++i) {
    if (!g->available(i)) continue;
    if (Clip* panel = tray->child("p" + std::to_string(i))) panel->gotoAndStop("on_stay");
  }
  g->skip_off_F();
  if (lowersPlacingFlag) g->vorn_chu = 0;
  // The earlier generation ends on exactly the last turn; the later one on
  // any turn from the last on.
  bool last = p.generation == Generation::Earlier ? kkk == g->panel_i : kkk >= g->panel_i;
  if (last) {
    if (!over) onLastTurn(*g);
    return;
  }
  if (!p.scene.turnEndSound.empty()) g->se_F(p.scene.turnEndSound);
  if (p.scene.afterTurn) p.scene.afterTurn(*this, *g);
}

void TurnScene::onLastTurn(GameContainer& g) {
  const GameParams& p = g.params();
  // Runs before allMaxEnding is asked, so levels at their cap have already become "MAX" by then.
  if (p.scene.maxRule != MaxRule::None) max_check();
  if (p.scene.allMaxEnding && p.scene.allMaxEnding(g)) {
    gotoAndPlay("gattai");
    return;
  }
  stop();
  if (Clip* tray = g.child("panel")) tray->gotoAndPlay("finish");
}

void TurnScene::start_F(const std::string& name) {
  if (Clip* c = child(name)) c->gotoAndStop("stay");
}

void TurnScene::max_check() {
  GameContainer* g = liveGame(*this);
  if (!g) return;
  const SceneParams& sp = g->params().scene;
  for (int i = 1; i <= g->panel_i; ++i) {
    Value lv = g->level(i);
    if (!lv.isNumber()) continue;  // "MAX" already, or never set
    double cap = g->cap(i);
    // A level of 6 with a cap of 5 becomes "MAX" under AtOrAboveCap but stays a number under the
    // equality test.
    bool atCap = sp.maxRule == MaxRule::AtOrAboveCap ? lv.asNumber() >= cap : lv.asNumber() == cap;
    if (!atCap) continue;
    // A level converted here fails the isNumber test next time, so a repeated check does not count
    // it in max_i twice.
    if (sp.maxCountsMaxI) ++g->max_i;
    g->setLevel(i, "MAX");
  }
}

}  // namespace yt::frame
