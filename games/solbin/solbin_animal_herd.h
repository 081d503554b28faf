// What the herd's pieces call on the herd that holds them.
#pragma once

#include "runtime/clip.h"

namespace yt::solbin {

// The fence builder has finished: the herd at the back plays on, also when
// it has not yet reached its wait.
void resumeHerdFromFence(Clip& herd);

}  // namespace yt::solbin
