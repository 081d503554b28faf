// Stand-in screens for games whose container is not linked into the
// program: the game's name on a screen of its colour, silent, keeping the
// screen contract so the shell works around it.
#pragma once

#include "runtime/clip.h"

namespace yt::app {

// Registers a placeholder for every game container class that no one has
// registered, so a real container always wins when it is linked in.
void registerMissingScreens();

// Whether the clip is one of those stand-ins.
bool isPlaceholder(const Clip& clip);

}  // namespace yt::app
