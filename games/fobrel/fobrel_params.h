// The FOBREL row of the order-puzzle parameter table.
#pragma once

#include "frame/game_params.h"

namespace yt::fobrel {

const frame::GameParams& fobrelParams();

}  // namespace yt::fobrel
