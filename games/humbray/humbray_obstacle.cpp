/*
 * Runs an obstacle's per-frame work through two stage listeners, one that draws for new copies and
 * one that steps a copy. Spawner and copies meet in the container's `laneOk` flag for their kind:
 * the spawner sets it to 0 when it asks for a copy, and a copy sets it back to 1 when `opensLane`
 * allows. The first frame must settle the role before any other frame handler runs, because those
 * handlers test it.
 */
#include "games/humbray/humbray_obstacle.h"

#include <cmath>

#include "games/humbray/humbray_art.h"
#include "games/humbray/humbray_character_wrapper.h"
#include "games/humbray/humbray_container.h"
#include "runtime/random.h"
#include "runtime/stage.h"

namespace yt::humbray {

namespace {
const char* const kDraw = "draw";
const char* const kStep = "step";
}  // namespace

HumbrayObstacle::HumbrayObstacle(const char* kind, int lane, const ObstacleFrames& frames,
                                 const Timeline& timeline)
    : Clip(timeline), kind_(kind), lane_(lane), frames_(frames) {}

Timeline HumbrayObstacle::buildTimeline(const ObstacleFrames& f) {
  Timeline t;
  t.frames(f.off)
      .label("stay", f.stay)
      .label("non", f.non)
      .label("off", f.off)
      .stops({f.stay, f.non, f.off});
  if (f.ok) t.label("ok", f.ok).stop(f.ok);
  t.at(1, &HumbrayObstacle::onFirstFrame)
      .at(f.stay, &HumbrayObstacle::onStay)
      .at(f.non, &HumbrayObstacle::onNon)
      .at(f.off, &HumbrayObstacle::onOff);
  return t;
}

void HumbrayObstacle::onFirstFrame() {
  HumbrayContainer* g = humbrayGame(*this);
  // The role is fixed by the instance name once and for all.
  spawner_ = name().size() > 4 && name().compare(name().size() - 4, 4, "_org") == 0;
  if (spawner_) {
    if (!g) return;
    g->spawnX(kind_) = x();
    g->spawnY(kind_) = y();
    SG_name = kind_ == "mogura" ? name().substr(0, 6) : kind_;
    k_org = g->k_org;
    k = k_org;
    g->laneOk(kind_) = 1;
    art::passTaps(*this);
    gotoAndStop("non");
    return;
  }
  iwa_ok_i = miss_i = score_i = 1;
  iwa_ok_k = 0;
  startCopy();
  width_ = bounds(parent()).w;
  art::passTaps(*this);
  gotoAndStop("stay");
}

// ---- the spawner ----------------------------------------------------------------

void HumbrayObstacle::onNon() {
  if (!spawner_ || !humbrayGame(*this)) return;
  stage().addFrameListener(*this, kDraw, [this] { drawFrame(); });
}

void HumbrayObstacle::onOff() { stage().removeFrameListener(*this, kDraw); }

void HumbrayObstacle::drawFrame() {
  HumbrayContainer* g = humbrayGame(*this);
  if (!g) {
    stage().removeFrameListener(*this, kDraw);
    return;
  }
  // With k at 100, a draw of 0.009 floors to 0 and can spawn, while 0.01 gives 1 and does not.
  kkk = static_cast<long long>(std::floor(random01() * static_cast<double>(k)));
  if (kkk == 0 && g->laneOk(kind_) == 1) {
    g->dupli(SG_name);
    // Closing the lane here keeps later zero draws from adding copies until one reopens it.
    g->laneOk(kind_) = 0;
    g->shougai();
    k = k_org;
  }
}

// ---- a copy ---------------------------------------------------------------------

void HumbrayObstacle::onStay() {
  if (spawner_ || !humbrayGame(*this)) return;
  stage().addFrameListener(*this, kStep, [this] { copyFrame(); });
}

void HumbrayObstacle::stopStepping() { stage().removeFrameListener(*this, kStep); }

void HumbrayObstacle::copyFrame() {
  HumbrayContainer* g = humbrayGame(*this);
  if (!g) {
    stopStepping();
    return;
  }
  // This test comes before the game-over test because a reset raises both flags, and the field
  // must still be cleared then.
  if (g->start_on) {
    // A start or a reset clears the field without counting anything off.
    stopStepping();
    removeFromParent();
    return;
  }
  if (!g->gameover_on) step(*g);
}

const char* HumbrayObstacle::character() const {
  if (kind_ == "iwa") return "wom";
  if (kind_ == "ana") return "coco";
  if (kind_ == "mushi") return "mam";
  return "tama";
}

// Only the copy's own origin is tested against the character's bounds, so overlapping edges alone
// are no hit; an absent character is never hit.
bool HumbrayObstacle::hitsCharacter(HumbrayContainer& g) const {
  Clip* who = g.child(character());
  return who && who->bounds().contains(localToStage({0, 0}));
}

// The count rises before this is asked, so the lane can open on the 17th step at the earliest.
bool HumbrayObstacle::opensLane(HumbrayContainer&) const { return iwa_ok_k >= 17; }

void HumbrayObstacle::step(HumbrayContainer& g) {
  // The hit is handled before the judge line, so a copy that hits on the frame it is judged earns
  // no success. Clearing `miss_i` limits each copy to one miss.
  if (hitsCharacter(g) && miss_i == 1) {
    if (auto* who = dynamic_cast<HumbrayCharacterWrapper*>(g.child(character()))) who->miss = 1;
    miss_i = 0;
    g.miss(laneText());
  }
  // The judge line reads the position before this frame's move.
  if (x() < g.hantei_x && score_i == 1) {
    score_i = 0;
    if (miss_i == 1) g.seikou_F(laneText());
  }
  iwa_ok_k += 1;
  // With no hearts left the copy stands still, though its step count goes on rising.
  if (g.heart > 0) setX(x() - static_cast<double>(g.laneSpeed(kind_)));
  if (g.laneOk(kind_) == 0 && iwa_ok_i == 1 && opensLane(g)) {
    iwa_ok_i = 0;
    g.laneOk(kind_) = 1;
  }
  leaveAtLeftEdge(g);
}

bool HumbrayObstacle::leaveAtLeftEdge(HumbrayContainer& g) {
  // With a width of 40, a copy at x -39 stays and one at -40 leaves.
  if (x() > -width_) return false;
  stopStepping();
  g.kesu();
  removeFromParent();
  return true;
}

}  // namespace yt::humbray
