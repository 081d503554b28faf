// SOLBIN_KID_CLIP and SOLBIN_KID_PROP: the children of the scene (one kid
// clip per child of the judging table, with its medal `k<n>`) and the props
// placed with them. One family: each registers on its first frame, waits
// at "non" (a kid clip in the album goes to "album" instead), and when
// played from "hantei" decides on its decision frame by its condition
// (solbin_kid_rules.h) whether it comes "on".
//
// Each child and prop is its own class, so a timeline can place it:
// kidClipClass(n) ("SOLBIN_KID_CLIP_3"), kidPropClass(row).
#pragma once

#include <string>

namespace yt::solbin {

std::string kidClipClass(int child);
std::string kidPropClass(int row);

}  // namespace yt::solbin
