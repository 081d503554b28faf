// LISPET's row of the order-puzzle parameter table.
#pragma once

#include "frame/game_params.h"

namespace yt::lispet {

const frame::GameParams& lispetParams();

}  // namespace yt::lispet
