// Self-registration of stoppable clips (`MC_shoki` + `mc_push_F`).
//
// How a game uses it: a clip that must stop when the game restarts calls
//   frame::registerForStop(*this);
// on its first frame. It registers once per instance (it sets its own
// `MC_shoki` to 0), and only while it belongs to the game shown; the game
// start empties the registry before the new game's clips are created.
#pragma once

#include "runtime/clip.h"

namespace yt::frame {

// True when the clip registered now (it was live and not yet registered).
bool registerForStop(Clip& self);

}  // namespace yt::frame
