// TARQUEL's own sounds, beyond the frame's.
#include "runtime/sound_registry.h"

namespace yt::tarquel {
namespace {

using W = Wave;
using namespace pitch;

// Registers the game's effects during static initialisation, under the same names the stage
// timelines use as labels, since each label there is also the sound's name; renaming one side
// alone breaks the pair. A tone gives wave, start, length and pitch, with a second pitch for a
// glide: "tsumamu" climbs from 400 to 900 and "tsumamu_s" falls back. Tones sharing a start are
// layered; "game_clear" instead plays three notes at 0, 0.1 and 0.2, then a two-note chord from
// 0.3 to 0.6.
const RegisterSounds sounds({
    effect("push", {tone(W::Sine, 0, 0.07, 1000).lvl(0.8).dec(35),
                    tone(W::Square, 0, 0.02, 3000).lvl(0.2).dec(100).rel(0.01)}),
    effect("tsumamu", {tone(W::Triangle, 0, 0.1, 400, 900).dec(20)}),
    effect("tsumamu_s", {tone(W::Triangle, 0, 0.1, 900, 400).dec(20)}),
    effect("in", {tone(W::Sine, 0, 0.15, 330, 660).dec(12),
                  tone(W::Triangle, 0, 0.15, 660, 1320).lvl(0.15).dec(12)}),
    effect("over3", {tone(W::Sine, 0, 0.2, 1760).lvl(0.5).att(0.02).dec(10).vib(12, 0.01),
                     tone(W::Sine, 0, 0.2, 2640).lvl(0.2).dec(14)}),
    effect("game_clear", join({{tone(W::Saw, 0, 0.1, G5).lvl(0.4).dec(6),
                                tone(W::Saw, 0.1, 0.1, G5).lvl(0.4).dec(6),
                                tone(W::Saw, 0.2, 0.1, G5).lvl(0.4).dec(6),
                                tone(W::Saw, 0.3, 0.3, E6).lvl(0.4).dec(2).vib(6, 0.01).rel(0.08),
                                tone(W::Triangle, 0.3, 0.3, C4).lvl(0.5).dec(2).rel(0.08)}})),
    effect("okoru",
           {tone(W::Square, 0, 0.4, 140, 120).lvl(0.5).vib(25, 0.08).trem(12).att(0.01).rel(0.05),
            tone(W::Saw, 0, 0.4, 70).lvl(0.3).rel(0.05)}),
    effect("modoru", {tone(W::Sine, 0, 0.3, 1200, 300).lvl(0.7).dec(3).rel(0.05),
                      tone(W::Hiss, 0, 0.3, 4000, 1500).lvl(0.3).att(0.05).rel(0.05)}),
});

}  // namespace
}  // namespace yt::tarquel
