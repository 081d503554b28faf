// MARVET's own sounds, beyond the frame's.
#include "runtime/sound_registry.h"

namespace yt::marvet {
namespace {

using W = Wave;
using namespace pitch;

const RegisterSounds sounds({
    // The fast-forward cue: two quick blips up.
    effect("skip", {tone(W::Square, 0, 0.06, 880).lvl(0.5).dec(20),
                    tone(W::Square, 0.08, 0.08, 1320).lvl(0.5).dec(20)}),
    music("lvl2", {126, "E5 G5 B5 G5 A5 B5 C6 B5 A5 G5 F#5 G5 E5 - - .", W::Triangle,
                   "E2 . E3 . C3 . C3 . D3 . D3 . B2 . B2 .", W::Square, "k.h.k.hs"}),
    music("lvl3", {144, "F5 A5 C6 F6 E6 C6 D6 A5 Bb5 D6 C6 A5 G5 A5 F5 -", W::Square,
                   "F2 F3 F2 F3 C3 C4 C3 C4 Bb2 Bb3 Bb2 Bb3 C3 C4 C3 C4", W::Triangle, "khshkhsh"}),
});

}  // namespace
}  // namespace yt::marvet
