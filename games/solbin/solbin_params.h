// SOLBIN's row of the order-puzzle template.
#pragma once

#include "frame/game_params.h"

namespace yt::solbin {

// The class the container registers under. The title's SOLBIN button shows
// the class "SOLBIN_CONTAINER"; until the landscape is in, the game is
// registered apart from it and the title keeps its placeholder.
inline constexpr const char* kContainerClass = "SOLBIN_GAME_CONTAINER";

// The retry button that stays off while the album is open.
inline constexpr const char* kRetryClass = "SOLBIN_RETRY_WHEN_ALBUM_CLOSED";

const frame::GameParams& solbinParams();

}  // namespace yt::solbin
