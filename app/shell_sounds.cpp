// The shell's sound: the click of the title menu, the footer and the frame's
// buttons.
#include "runtime/sound_registry.h"

namespace yt::app {
namespace {

using W = Wave;

const RegisterSounds sounds({
    // A crisp click: the footer buttons and the shell.
    effect("f_push", {tone(W::Square, 0, 0.05, 2400, 1800).lvl(0.5).dec(80).att(0.0005).rel(0.01),
                      tone(W::Hiss, 0, 0.025, 4000).lvl(0.6).dec(120).att(0.0005).rel(0.01)}),
});

}  // namespace
}  // namespace yt::app
