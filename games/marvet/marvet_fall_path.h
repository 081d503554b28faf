// The way the waterfall `taki01` and later the gold flow `gold` run down
// the dug layers and over the three pedestals: one row per frame of the
// waterfall (the gold flow runs two frames earlier), each with the blocks
// it reaches and how deep the water stands there.
#pragma once

#include <vector>

namespace yt::marvet {

class MarvetScene;

struct FallStep {
  int waterfallFrame;
  std::vector<const char*> blocks;
  int depth;                       // 1, 2 or 3: "water"/"gold", "water2"/"gold2", …
  const char* pedestal = nullptr;  // reached in the same frame as the blocks
};

const std::vector<FallStep>& fallPath();

// Sends one row's blocks to their water or gold label and its pedestal to
// "kotaki" or "gold".
void runFallStep(MarvetScene& scene, const FallStep& step, bool gold);

}  // namespace yt::marvet
