// SOLBIN's row of the order-puzzle template.
#pragma once

#include "frame/game_params.h"

namespace yt::solbin {

// The class the container registers under, shown by the title's button.
inline constexpr const char* kContainerClass = "SOLBIN_CONTAINER";

// The retry button that stays off while the album is open.
inline constexpr const char* kRetryClass = "SOLBIN_RETRY_WHEN_ALBUM_CLOSED";

const frame::GameParams& solbinParams();

}  // namespace yt::solbin
