// The pot installation, one family of two members: the digger installs the
// pot over the fire from his home (MARVET_POT_INSTALL, `hobbit_shoki`) or
// from the surface (MARVET_SURFACE_EVENT's "sechi"). Both take the same
// steps on their own frames: hide the vase and the fire, take the flowered
// walk when the flower is in the vase, set the pot (it bursts over a big
// fire and halts the walk until it has burst), dig the hole under it and
// give the vase and the fire back.
#pragma once

#include "runtime/timeline.h"

namespace yt::marvet {

struct InstallationFrames {
  int hide;       // vase and fire hidden; "flower_ok" walk when flowered
  int flowerOk;   // the label "flower_ok"
  int sechi;      // tsubo_sechi = 1
  int show;       // the pot shown: bursts or stays; the bridge may burn
  int burstStop;  // with a big fire, wait for the burst
  int digs[4];    // b1_60, b1_61, b1_62, b1_63
  int dig62;      // b2_62
  int digRest;    // b2_63, b2_61, b2_60
  int hole;       // paip_hole = 1; vase and fire back, at "tsubo_ok"
};

// Adds the installation's labels, code and pot child `tsubo` (shown from
// `show` to `last`) and its markers to a member's timeline.
void addInstallation(Timeline& t, const InstallationFrames& f, int last, Transform potAt);

}  // namespace yt::marvet
