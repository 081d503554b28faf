// The 21 treasures of HUMBRAY, one per level: their names in Japanese and
// in English, and their pictures.
#pragma once

#include <string>
#include <vector>

#include "runtime/shape.h"

namespace yt::humbray {

// The name of treasure n (1 … 21): Japanese when `lang` is "ja", English
// otherwise; "" outside 1 … 21.
const std::string& treasureName(int n, const std::string& lang);
// The picture of treasure n centred at cx, cy, about 2r across.
std::vector<Shape> treasurePicture(int n, double cx, double cy, double r);

}  // namespace yt::humbray
