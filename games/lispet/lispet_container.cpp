#include "games/lispet/lispet_container.h"

#include <cmath>

#include "frame/live_game.h"
#include "games/lispet/lispet_params.h"
#include "games/lispet/lispet_snow_up.h"
#include "runtime/library.h"
#include "runtime/random.h"

namespace yt::lispet {

namespace {

// The standard container timeline, plus the ground, the starry sky and the
// celebration, made anew at every game start with the game's other clips.
const Timeline& containerTimeline() {
  static const Timeline t = [] {
    const frame::GameParams& p = lispetParams();
    const int build = p.frames.start + 1;
    Timeline tl = frame::GameContainer::standardTimeline(p);
    tl.child("LISPET_GROUND", "ground", build, p.frames.guard)
        .child("LISPET_STARRY_SKY", "hoshizora", build, p.frames.guard)
        .child("CONGRATULATIONS", "allMax", build, p.frames.guard);
    return tl;
  }();
  return t;
}

RegisterClip<LispetContainer> reg(lispetParams().containerClass);

}  // namespace

LispetContainer::LispetContainer() : GameContainer(lispetParams(), containerTimeline()) {}

void LispetContainer::resetGameFlags() {
  hobit_ok = 0;
  star = 0;
  starGet_ok = 0;
  starGet = 0;
  dengen = 0;
}

void LispetContainer::dupli_snow(Clip& parent) {
  ClipPtr made = createClip("SNOW_UP");
  auto* flake = dynamic_cast<SnowUp*>(made.get());
  if (!flake) return;
  // The flake takes its place now, not on its first frame: two clouds that
  // snow in the same frame would otherwise both read the later emitter's
  // position and swap flakes.
  const double offset = std::floor(random01() * 50) - 25;
  flake->startAt(snow_X + offset, snow_Y);
  parent.addChild(made);
}

LispetContainer* lispetGame(const Clip& self) { return frame::liveGame<LispetContainer>(self); }

}  // namespace yt::lispet
