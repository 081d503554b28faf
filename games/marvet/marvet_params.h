// MARVET's row of the order-puzzle template.
#pragma once

#include "frame/game_params.h"

namespace yt::marvet {

const frame::GameParams& marvetParams();

}  // namespace yt::marvet
