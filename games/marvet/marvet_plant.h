// The plants the seed makes sprout, in three rows: the tall trees t1 … t11,
// the small plants s1 … s9 and the bushes o1, o2, o6. Every plant rests at
// frame 1 ("stay"), plays from "on" into its first stage and stops at the
// end of each stage; played beyond its last stage it rests there.
#pragma once

#include <vector>

#include "runtime/shape.h"
#include "runtime/timeline.h"

namespace yt::marvet {

struct PlantStages {
  std::vector<int> ends;  // the frame each stage stops at
  int rest;               // where it rests beyond its last stage
};

// The stages of each row.
const PlantStages& tallTreeStages();    // seven
const PlantStages& smallPlantStages();  // three, then the rest
const PlantStages& bushStages();        // five

// Labels "stay" (1) and "on" (2), a stop at every stage end and at the
// rest; the frame after the rest steps back onto it.
void addStages(Timeline& t, const PlantStages& stages);
// How far the plant has grown at `frame`: 0 at rest before sprouting,
// 1 from its last stage on.
double growth(const PlantStages& stages, int frame);

// The look of each row at a growth of 0 … 1, standing at 0, 0.
std::vector<Shape> tallTree(double grown);
std::vector<Shape> smallPlant(double grown);
std::vector<Shape> bush(double grown);

}  // namespace yt::marvet
