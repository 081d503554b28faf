// The record panel's arithmetic: success rates in tenths of a percent and
// bar widths, in whole numbers where the shown figure depends on it.
#pragma once

#include <string>

namespace yt::humbray {

// "s / (s + f)" as a percentage with one decimal, the further digits
// dropped: 2 of 3 shows "66.6%", 1 of 2 "50.0%"; no attempts show "0.0%".
std::string rateText(long long successes, long long misses);

// A bar's width for `count` when the largest count is `largest`: the
// largest is `full` wide; 0 when there is nothing to scale by.
double barWidth(long long count, long long largest, double full = 160);

}  // namespace yt::humbray
