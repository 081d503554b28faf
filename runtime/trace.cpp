/*
 * Keeps one sink shared by the whole program; while it is empty, enabled() is false and emit()
 * does nothing.
 */
#include "runtime/trace.h"

#include <utility>

namespace yt::trace {

namespace {
Sink& currentSink() {
  static Sink sink;
  return sink;
}
}  // namespace

void setSink(Sink s) { currentSink() = std::move(s); }

void emit(const std::string& kind, const std::string& details) {
  if (Sink& sink = currentSink()) sink(kind, details);
}

bool enabled() { return static_cast<bool>(currentSink()); }

}  // namespace yt::trace
