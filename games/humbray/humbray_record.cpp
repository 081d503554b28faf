/*
 * Turns play counts into a rate text and a bar length, guarding both divisions against zero.
 */
#include "games/humbray/humbray_record.h"

namespace yt::humbray {

std::string rateText(long long successes, long long misses) {
  const long long total = successes + misses;
  // Multiplying first keeps the tenths: 1 success and 6 misses give 1000 / 7 = 142, or "14.2%".
  const long long r = total > 0 ? successes * 1000 / total : 0;
  return std::to_string(r / 10) + "." + std::to_string(r % 10) + "%";
}

double barWidth(long long count, long long largest, double full) {
  if (largest <= 0) return 0;
  return static_cast<double>(count) * full / static_cast<double>(largest);
}

}  // namespace yt::humbray
