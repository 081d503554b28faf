// Feeds random text to the script reader, line by line: it must never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/player/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  size_t start = 0;
  while (start <= text.size()) {
    size_t nl = text.find('\n', start);
    std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    yt::player::parseLine(line);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return 0;
}
