#include "runtime/library.h"

#include <algorithm>
#include <unordered_map>

namespace yt {

namespace {
std::unordered_map<std::string, ClipFactory>& registry() {
  static std::unordered_map<std::string, ClipFactory> r;
  return r;
}
}  // namespace

void registerClip(const std::string& cls, ClipFactory make) { registry()[cls] = std::move(make); }

bool hasClipClass(const std::string& cls) { return registry().count(cls) > 0; }

std::vector<std::string> clipClassNames() {
  std::vector<std::string> names;
  for (const auto& [cls, make] : registry()) names.push_back(cls);
  std::sort(names.begin(), names.end());
  return names;
}

ClipPtr createClip(const std::string& cls) {
  auto it = registry().find(cls);
  ClipPtr c = it != registry().end() ? it->second() : std::make_shared<Clip>();
  c->setClassName(cls);
  return c;
}

}  // namespace yt
