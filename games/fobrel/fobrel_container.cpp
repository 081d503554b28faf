/*
 * Resets the flags the items share and gives clips their way to the running game. A clip calls
 * registerOrStop on its first frame and gameOrStop in later callbacks; a null result means the
 * clip has already been stopped, so the caller just returns.
 */
#include "games/fobrel/fobrel_container.h"

#include "frame/live_game.h"
#include "frame/stop_registry.h"
#include "games/fobrel/fobrel_params.h"
#include "runtime/library.h"

namespace yt::fobrel {

namespace {

const Timeline& containerTimeline() {
  static const Timeline t = frame::GameContainer::standardTimeline(fobrelParams());
  return t;
}

RegisterClip<FobrelContainer> reg(fobrelParams().containerClass);

}  // namespace

FobrelContainer::FobrelContainer() : GameContainer(fobrelParams(), containerTimeline()) {}

void FobrelContainer::resetGameFlags() {
  setFlag("enchu_lv", 0);
  setFlag("enchu_fall", 0);
  setFlag("karamaru", 0);
  // The one flag that starts at 1: births are allowed until the pair's attack clears it.
  setFlag("baby_ok", 1);
  setFlag("baby_born", 0);
  setFlag("baby_gattai", 0);
  setFlag("baby_bokan", 0);
  // jet_X and jet_Y keep their values: every puff reads them only after the
  // emitter has written them.
}

void FobrelContainer::dupli_jet(Clip& parent) { parent.addChild(createClip("JET_KEMURI")); }

Clip* FobrelContainer::sceneClip(const std::string& path) const {
  Clip* s = scene();
  // Without a scene the result is the same nullptr as for an unknown path, so callers need one
  // test.
  return s ? s->find(path) : nullptr;
}

FobrelContainer* fobrelGame(const Clip& self) { return frame::liveGame<FobrelContainer>(self); }

FobrelContainer* gameOrStop(Clip& self) {
  FobrelContainer* g = fobrelGame(self);
  if (!g) self.stop();
  return g;
}

FobrelContainer* registerOrStop(Clip& self) {
  FobrelContainer* g = gameOrStop(self);
  if (g) frame::registerForStop(self);
  return g;
}

}  // namespace yt::fobrel
