// The scene flags of a SOLBIN game: members of the container by which the
// landscape's areas tell one another what has been built, dug or flooded,
// and on which the judging of the children rests. Loose members of the
// container (areas and the judging read them by name); every game start
// puts each back to its value here.
#pragma once

#include <vector>

#include "frame/game_flags.h"

namespace yt::solbin {

using SceneFlag = frame::GameFlag;

const std::vector<SceneFlag>& sceneFlags();

// Every scene flag to its value at a game start.
void resetSceneFlags(Clip& vorn);

}  // namespace yt::solbin
