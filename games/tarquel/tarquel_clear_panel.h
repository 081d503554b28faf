// TARQUEL_CLEAR_PANEL (`vorn.clear_p`): the start screen ("stay": the Start
// button `start_btn` and the demonstration `HowTo`), nothing at all ("non",
// while the board is free) and the clear screen ("on", frame 19: the drags
// `drag` and the rank letter `rank`). The start screen locks the board at
// every entry until Start; after a retry the panel comes back as "non".
#pragma once

#include <string>

namespace yt::tarquel {

// The rank of a cleared game by its drags: "S" below 10, "A" to 15, "B" to
// 20, "C" to 30, "D" to 50, "E" beyond.
std::string rankOf(unsigned drags);

}  // namespace yt::tarquel
