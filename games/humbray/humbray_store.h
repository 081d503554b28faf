// Reading HUMBRAY's keys from the store "iroiro" defensively: the store is
// shared with the shell and other games and survives every version of the
// app, so a value of the wrong kind must not turn into a huge count.
#pragma once

#include <vector>

#include "runtime/value.h"

namespace yt::humbray {

// A stored count: a whole number of at least 0; anything else (absent, a
// fraction, a negative number, text, a flag) reads as 0.
long long storedCount(const Value& v);

// The stored award counts: a list, read entry by entry as counts and padded
// with zeros to `size` entries; false when the value is no list at all
// (it then counts as missing).
bool storedCounts(const Value& v, size_t size, std::vector<long long>& out);

// A list of counts as the store keeps it.
Value countsValue(const std::vector<long long>& counts);

}  // namespace yt::humbray
