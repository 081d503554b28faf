// Checks a headless player's trace against stated expectations: the lines
// that must appear, in order, and the lines that must not. The format is
// described in tests/scenarios/README.md.
#pragma once

#include <string>

namespace yt::expect {

// Returns "" when `trace` meets `expectations`, otherwise what failed: the
// expectation (as `source:line`), and the trace around where it was looked
// for. A malformed expectation is a failure too.
std::string checkTrace(const std::string& trace, const std::string& expectations,
                       const std::string& source = "expectations");

}  // namespace yt::expect
