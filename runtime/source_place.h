// Where in the source a call was written, filled in at the call site by a
// default argument: `void f(SourcePlace where = SourcePlace::here());`.
// std::source_location does the same, but the clang the fuzzing build uses
// cannot compile libstdc++'s <source_location>.
#pragma once

namespace yt {

struct SourcePlace {
  const char* file = "";
  int line = 0;

  static constexpr SourcePlace here(const char* file = __builtin_FILE(),
                                    int line = __builtin_LINE()) {
    return {file, line};
  }
};

}  // namespace yt
