// KESTRUM's row of the order-puzzle template.
#pragma once

#include "frame/game_params.h"

namespace yt::kestrum {

const frame::GameParams& kestrumParams();

}  // namespace yt::kestrum
