// HUMBRAY_ALIVE_LOOP: the living loop inside each character's body (its
// eyes blink and its cheeks glow); on its last frame it plays again while
// hearts are left and stops otherwise. Each body has its own length.
#pragma once

#include "runtime/clip.h"

namespace yt::humbray {

// A new loop of `frames` frames whose eyes sit `eyeY` above the feet and
// `eyeGap` apart, named "loop".
ClipPtr makeAliveLoop(int frames, double eyeY, double eyeGap);

}  // namespace yt::humbray
