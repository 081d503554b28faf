/*
 * Runs a turn as a loop over the container's placement list junban, with k as the position kept
 * between frames. The entry frame starts the new item, then each pass through the step frame
 * starts one earlier item and parks the playhead until it is moved on. When the list is used up,
 * an optional healing pass walks it again, and finishTurn picks how the turn is closed.
 */
#include "frame/order_sequencer.h"

#include <algorithm>

#include "frame/game_container.h"
#include "frame/live_game.h"
#include "frame/stop_registry.h"
#include "frame/timeline_cache.h"
#include "frame/turn_scene.h"

namespace yt::frame {

OrderSequencer::OrderSequencer(const GameParams& params)
    : OrderSequencer(params,
                     cachedTimeline(params, "ORDER_SEQUENCER", &OrderSequencer::buildTimeline)) {}

// The parameters are held by reference, so they must outlive this clip.
OrderSequencer::OrderSequencer(const GameParams& params, const Timeline& timeline)
    : Clip(timeline), params_(params) {}

Timeline OrderSequencer::buildTimeline(const GameParams& p) {
  const SequencerParams& s = p.sequencer;
  Timeline t;
  t.label("stay", 1)
      .label("start", s.setK)
      .label("be", s.be)
      .stop(s.wait)
      .at(1, &OrderSequencer::onFirstFrame)
      .at(s.setK, &OrderSequencer::onStart)
      .at(s.entry, &OrderSequencer::onEntry)
      .at(s.step, &OrderSequencer::onStep);
  if (s.secondStep > 0) t.at(s.secondStep, &OrderSequencer::onStep);
  if (!s.closingClip.empty()) t.at(s.closingFrame, &OrderSequencer::onClosing);
  if (s.healingPass) {
    t.label("skip1", s.step)
        .label("kaihuku", s.kaihuku)
        .label("be2", s.be2)
        .label("skip2", s.healStep)
        .at(s.skip1Check, &OrderSequencer::onSkip1Check)
        .at(s.skip2Check, &OrderSequencer::onSkip2Check)
        .at(s.healStep, &OrderSequencer::onHealStep);
  }
  for (const auto& [name, frame] : s.extraLabels) t.label(name, frame);
  for (const FrameHook& h : s.extraCode) t.code(h.frame, h.fn);
  return t;
}

void OrderSequencer::onFirstFrame() {
  if (params_.sequencer.registers) registerForStop(*this);
  gotoAndStop("stay");
}

void OrderSequencer::onStart() { k = 1; }

void OrderSequencer::onEntry() {
  GameContainer* g = liveGame(*this);
  if (!g || !parent()) {
    // Without this stop the playhead would run on into the step frames with no game to act on.
    stop();
    return;
  }
  if (Clip* item = parent()->child(g->d_name)) item->gotoAndPlay("on");
  if (!params_.sequencer.entrySound.empty()) g->se_F(params_.sequencer.entrySound);
}

void OrderSequencer::onStep() {
  GameContainer* g = liveGame(*this);
  if (!g || !parent()) {
    stop();
    return;
  }
  const int placed = static_cast<int>(g->junban.size());
  // The last name in the list gets no step here, as the new item has already played its entry.
  // With 3 placed, k = 1 and 2 play junban[0] and junban[1], and k = 3 falls through to the end of
  // the turn.
  if (k >= 1 && k < placed) {
    if (Clip* item = parent()->child(g->junban[k - 1])) item->play();
    ++k;
    gotoAndStop("be");
    return;
  }
  if (params_.sequencer.healingPass) {
    k = 0;
    gotoAndPlay("kaihuku");
    return;
  }
  finishTurn();
}

void OrderSequencer::onSkip1Check() {
  GameContainer* g = liveGame(*this);
  if (!g || g->get("skip1") != Value(1)) return;
  // Cleared before the jump, so one request skips one pause; the label "skip1" is the step frame
  // itself.
  g->set("skip1", 0);
  gotoAndPlay("skip1");
}

void OrderSequencer::onSkip2Check() {
  GameContainer* g = liveGame(*this);
  if (!g || g->get("skip2") != Value(1)) return;
  g->set("skip2", 0);
  gotoAndPlay("skip2");
}

void OrderSequencer::onHealStep() {
  GameContainer* g = liveGame(*this);
  if (!g || !parent()) return;
  const int placed = static_cast<int>(g->junban.size());
  // Here k is the plain index and the newest item is included: 3 placed items give k = 0, 1 and 2.
  if (k >= 0 && k < placed) {
    Clip* item = parent()->child(g->junban[k]);
    if (Clip* stageClip = item ? item->child("p") : nullptr) stageClip->play();
    ++k;
    gotoAndStop("be2");
    return;
  }
  finishTurn();
}

void OrderSequencer::finishTurn() {
  GameContainer* g = liveGame(*this);
  if (!g) return;
  // The hook comes first and, by returning true, takes over the end of the turn, so none of the
  // endings below run.
  if (params_.sequencer.afterSteps && params_.sequencer.afterSteps(*this, *g)) return;
  if (!params_.sequencer.closingClip.empty()) {
    play();  // on to the closing frame
    return;
  }
  // PanelButton::click_F sets "hobbit" when the helper's panel is tapped. Calling end() here as
  // well would close the turn before the helper has acted.
  if (params_.panel.helperPanel > 0 && g->get("hobbit") == Value(1)) {
    // The helper's turn: the scene plays on and ends the turn itself.
    if (parent()) parent()->play();
    gotoAndStop("stay");
    return;
  }
  if (auto* scene = dynamic_cast<TurnScene*>(parent())) scene->end();
  gotoAndStop("stay");
}

void OrderSequencer::onClosing() {
  GameContainer* g = liveGame(*this);
  if (!g || !parent()) {
    stop();
    return;
  }
  if (Clip* closing = parent()->find(params_.sequencer.closingClip)) closing->play();
  gotoAndStop("stay");
}

}  // namespace yt::frame
