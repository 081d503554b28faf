/*
 * Runs a character's body through rest, jump and tumble, with frames, sounds and names taken from
 * an ActionBodyRow. A jump plays on to its end frame and returns to "stay", where the body stops
 * and clears its action flag in the container. The tumble ends on a stopped frame, so a stage
 * frame listener counts the wait and sends the body back.
 */
#include "games/humbray/humbray_action_body.h"

#include "games/humbray/humbray_art.h"
#include "games/humbray/humbray_container.h"
#include "runtime/click_listener.h"
#include "runtime/stage.h"

namespace yt::humbray {

namespace {
const char* const kTumble = "tumble";
}

HumbrayActionBody::HumbrayActionBody(const ActionBodyRow& row, const Timeline& timeline)
    : Clip(timeline), row_(row) {
  art::passTaps(*this);
}

Timeline HumbrayActionBody::buildTimeline(const ActionBodyRow& r) {
  Timeline t;
  t.frames(r.frames).label("stay", 1).label("jump", 2).label("zute", r.zute).stop(r.frames);
  t.at(1, &HumbrayActionBody::onRest)
      .at(r.soundFrame, &HumbrayActionBody::onActionSound)
      .at(r.actionEnd, &HumbrayActionBody::onActionEnd)
      .at(r.countFrame, &HumbrayActionBody::onTumble);
  return t;
}

// Returns a reference so that callers can clear the container's own flag. Any name other than
// "wom" or "coco" falls to mam_j.
int& HumbrayActionBody::actionFlag(HumbrayContainer& g) const {
  const std::string who = row_.character;
  if (who == "wom") return g.wom_j;
  if (who == "coco") return g.coco_j;
  return g.mam_j;
}

void HumbrayActionBody::frameChanged() {
  const int f = currentFrame();
  setShapes(figure(f));
  Transform pose;
  if (f >= row_.zute) {
    // The tumble leans back towards the oncoming obstacles and squats, so
    // the figure never reaches left of where it stands.
    const double k01 = yt::art::progress(f, row_.zute, row_.countFrame);
    pose.rotation = 25 * k01;
    pose.scaleY = 1 - 0.25 * k01;
  } else {
    pose.y = -lift(f);
  }
  setTransform(pose);
}

void HumbrayActionBody::onRest() {
  // Done before the game lookup, so such a body stops even without a game or during a start.
  if (row_.alwaysStops) stop();
  HumbrayContainer* g = humbrayGame(*this);
  // While a start is in progress a resting body neither listens nor stops:
  // it plays through its action and comes back here.
  if (!g || g->start_on) return;
  if (row_.attachesTap) {
    const std::string who = row_.character;
    if (who == "wom") listenForPress(*g, "btn_wom", &HumbrayContainer::click_wom_F);
    if (who == "coco") listenForPress(*g, "btn_coco", &HumbrayContainer::click_coco_F);
  }
  stop();
  actionFlag(*g) = 0;
}

void HumbrayActionBody::onActionSound() {
  if (HumbrayContainer* g = humbrayGame(*this)) g->sef(row_.sound);
}

void HumbrayActionBody::onActionEnd() { gotoAndPlay("stay"); }

void HumbrayActionBody::onTumble() {
  HumbrayContainer* g = humbrayGame(*this);
  if (!g) return;
  stage().addFrameListener(*this, kTumble, [this] { tumbleFrame(); });
  actionFlag(*g) = 0;
  k = 0;
}

void HumbrayActionBody::tumbleFrame() {
  HumbrayContainer* g = humbrayGame(*this);
  if (!g) {
    stage().removeFrameListener(*this, kTumble);
    return;
  }
  // Game over freezes the count but keeps the listener.
  if (g->gameover_on) return;
  k += 1;
  // With k_ok at 10, the body recovers on the 11th counted frame. If heart is 0 then, it stays
  // down until heart rises.
  if (k > k_ok && g->heart > 0) {
    stage().removeFrameListener(*this, kTumble);
    gotoAndPlay("stay");
  }
}

}  // namespace yt::humbray
