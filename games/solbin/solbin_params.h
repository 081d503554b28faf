// SOLBIN's row of the order-puzzle template.
#pragma once

#include "frame/game_params.h"

namespace yt::solbin {

// The class the container registers under. The title's SOLBIN button shows
// the class "SOLBIN_CONTAINER"; until the landscape is in, the game is
// registered apart from it and the title keeps its placeholder.
inline constexpr const char* kContainerClass = "SOLBIN_GAME_CONTAINER";

// The game footer with the kids button, and the fast-forward button that
// keeps `skip_on`.
inline constexpr const char* kFooterClass = "SOLBIN_FOOTER_WITH_KIDS";
inline constexpr const char* kSkipClass = "SOLBIN_FAST_FORWARD_BUTTON";
inline constexpr const char* kRetryClass = "SOLBIN_RETRY_WHEN_ALBUM_CLOSED";

const frame::GameParams& solbinParams();

}  // namespace yt::solbin
