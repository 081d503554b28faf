// WINTAM's row of the order-puzzle parameter table.
#pragma once

#include "frame/game_params.h"

namespace yt::wintam {

const frame::GameParams& wintamParams();

}  // namespace yt::wintam
