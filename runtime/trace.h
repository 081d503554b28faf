// The trace: one line per event a player would see or hear. The headless
// player installs a sink that prints each event; the window installs none.
#pragma once

#include <functional>
#include <string>

namespace yt::trace {

// A sink receives one trace event: kind ("se", "bgm", "stopall", "fps",
// "store", "url", "text", "screen", "banner") and details (the rest of the
// line, may be empty).
using Sink = std::function<void(const std::string& kind, const std::string& details)>;

void setSink(Sink s);  // empty function = no tracing (the window mode)
void emit(const std::string& kind, const std::string& details = "");
bool enabled();

}  // namespace yt::trace
