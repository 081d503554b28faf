/*
 * Holds the fixed table of blocks and pedestals that a flow reaches frame by frame, and starts one
 * row of it with the labels for water or gold.
 */
#include "games/marvet/marvet_fall_path.h"

#include <string>

#include "games/marvet/marvet_scene.h"

namespace yt::marvet {

const std::vector<FallStep>& fallPath() {
  // Static, so references to its rows stay valid: the gold flow's frame code captures each step by
  // reference.
  static const std::vector<FallStep> path = {
      {8, {"b1_64"}, 1},
      {9, {"b1_30"}, 1},
      {10, {"b1_27", "b1_28", "b1_29"}, 1},
      {11, {"b2_5", "b2_6", "b2_7"}, 2},
      {12, {"b3_28", "b3_29", "b3_30"}, 2},
      {13, {"b5_22", "b5_23", "b5_24"}, 3},
      {14, {"b4_20", "b4_21", "b4_22"}, 3},
      {15, {"b6_13", "b6_14", "b6_15"}, 2},
      {16, {"b6_10", "b6_11", "b6_12"}, 1},
      {17, {"b6_7", "b6_8", "b6_9"}, 1},
      {18, {"b6_2", "b6_3", "b6_4"}, 1},
      {19, {"b6_5", "b6_1"}, 1},
      {20, {"b6_6"}, 1, "daiza01"},
      {23, {"b6_16"}, 1},
      {24, {}, 1, "daiza02"},
      {26, {"b6_17"}, 1},
      {27, {}, 1, "daiza03"},
  };
  return path;
}

void runFallStep(MarvetScene& scene, const FallStep& step, bool gold) {
  std::string label = gold ? "gold" : "water";
  if (step.depth > 1) label += std::to_string(step.depth);
  // The rows for frames 24 and 27 have no blocks and move only a pedestal; a name the scene lacks
  // is skipped.
  for (const char* name : step.blocks) {
    if (Clip* block = scene.child(name)) block->gotoAndPlay(label);
  }
  if (step.pedestal) {
    if (Clip* pedestal = scene.child(step.pedestal))
      pedestal->gotoAndPlay(gold ? "gold" : "kotaki");
  }
}

}  // namespace yt::marvet
