// Stand-in screens for games whose container is not linked into the
// program: the game's name on a screen of its colour, silent, keeping the
// screen contract so the shell works around it.
#pragma once

namespace yt::app {

// Registers a placeholder for every game container class that no one has
// registered, so a real container always wins when it is linked in.
void registerMissingScreens();

}  // namespace yt::app
