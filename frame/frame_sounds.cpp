// The sounds every order puzzle shares: the panels, the end of a turn, the
// level-up, the verdicts and the template's music.
#include "runtime/sound_registry.h"

namespace yt::frame {
namespace {

using W = Wave;
using namespace pitch;

const RegisterSounds sounds({
    // A soft tap: a panel pressed.
    effect("p_push", {tone(W::Sine, 0, 0.09, 620, 480).dec(30).rel(0.03),
                      tone(W::Triangle, 0, 0.06, 1240, 960).lvl(0.25).dec(40)}),
    // A short positive chime.
    effect("p_ok", {tone(W::Sine, 0, 0.3, C6).dec(10).att(0.002).rel(0.05),
                    tone(W::Sine, 0.07, 0.33, G6).lvl(0.8).dec(9).att(0.002).rel(0.05),
                    tone(W::Sine, 0, 0.2, C6 * 3).lvl(0.2).dec(25)}),
    // A two-note chime.
    effect("p_over",
           {tone(W::Sine, 0, 0.25, G5).dec(8), tone(W::Triangle, 0, 0.25, G5).lvl(0.3).dec(12),
            tone(W::Sine, 0.2, 0.35, C6).dec(7).rel(0.06),
            tone(W::Triangle, 0.2, 0.35, C6).lvl(0.3).dec(10)}),
    // A whoosh that ends in a pop: a new item enters.
    effect("shutsugen", {tone(W::Noise, 0, 0.3, 400, 5000).lvl(0.7).att(0.12).rel(0.1),
                         tone(W::Sine, 0.18, 0.1, 300, 1100).dec(25).att(0.002)}),
    // A rising arpeggio.
    effect("lv_up", join({arpeggio(W::Square, {C5, E5, G5, C6}, 0.08, 0.12, 0.3, 0.5, 6),
                          arpeggio(W::Triangle, {C6, E6, G6, C7}, 0.08, 0.12, 0.3, 0.3, 6)})),
    // A cheer-like fanfare: brass over a crowd.
    effect("braboo",
           join({arpeggio(W::Saw, {G4, C5, E5, G5}, 0.1, 0.1, 0.3, 0.5, 2),
                 {tone(W::Square, 0.3, 0.3, C4).lvl(0.3).dec(2),
                  tone(W::Hiss, 0.05, 0.55, 1500).lvl(0.35).att(0.15).rel(0.12).trem(13)}})),
    // A descending sad "wah-wah".
    effect("boo", {tone(W::Triangle, 0, 0.28, G4, Fs4).vib(5, 0.015).rel(0.05),
                   tone(W::Triangle, 0.3, 0.3, F4, D4).vib(5, 0.02).rel(0.1),
                   tone(W::Sine, 0, 0.6, G4 / 2, D4 / 2).lvl(0.3).rel(0.1)}),
    // The waiting loop of the later games before their first music.
    music("lvl0", {96, "E5 - G5 - A5 - G5 - E5 - D5 - C5 - - -", W::Triangle,
                   "C3 - - - F2 - - - G2 - - - C3 - - -", W::Sine, "k...h...k...h..."}),
    music("Lv1", {132, "C5 E5 G5 E5 F5 A5 G5 - E5 G5 C6 G5 A5 G5 E5 D5", W::Square,
                  "C3 . G2 . F2 . G2 . C3 . G2 . F2 . G2 .", W::Triangle, "k.h.s.h."}),
    music("Lv2", {150, "G5 B5 D6 B5 C6 - B5 A5 G5 A5 B5 D6 C6 B5 A5 -", W::Square,
                  "G2 G3 D3 G3 C3 C4 D3 D4 G2 G3 D3 G3 C3 C4 D3 D4", W::Triangle, "k.hsk.hs"}),
    music("game_start",
          {140, "C5 C5 G5 - E5 G5 C6 - . B5 C6 D6 - C6 - .", W::Square,
           "C3 - C3 - C3 - E3 - F3 - G3 - - G2 - -", W::Triangle, "k.k.s...k.k.s.ss"}),
});

}  // namespace
}  // namespace yt::frame
