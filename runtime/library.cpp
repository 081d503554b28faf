/*
 * Maps class names to factories in one table and makes clips from it. Registration fills the table
 * and keeps the place it came from, for the clash message and for lookups; creation falls back to
 * a plain Clip when the name is not there.
 */
#include "runtime/library.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace yt {

namespace {

struct Entry {
  ClipFactory make;
  std::string origin;
};

// A static inside the function is built at the first call, so registrations run by static
// initialisers in other source files find the table ready, whatever their order.
std::unordered_map<std::string, Entry>& registry() {
  static std::unordered_map<std::string, Entry> r;
  return r;
}

// The file as the build names it, from the source tree's own folders on,
// and the line.
std::string originOf(const SourcePlace& where) {
  std::string file = where.file;
  for (const char* top :
       {"/runtime/", "/frontend/", "/app/", "/frame/", "/games/", "/cli/", "/tests/", "/bench/"}) {
    // The last match is taken, so /home/runtime/x/runtime/clip.cpp is cut to runtime/clip.cpp.
    size_t at = file.rfind(top);
    if (at != std::string::npos) {
      file = file.substr(at + 1);
      break;
    }
  }
  return file + ":" + std::to_string(where.line);
}

}  // namespace

void registerClip(const std::string& cls, ClipFactory make, SourcePlace where) {
  std::string origin = originOf(where);
  // The origin is copied, not moved, because the clash message still needs it.
  auto [it, added] = registry().try_emplace(cls, Entry{std::move(make), origin});
  if (!added) {
    throw std::logic_error("clip class \"" + cls + "\" is registered twice: at " +
                           it->second.origin + " and at " + origin);
  }
}

bool hasClipClass(const std::string& cls) { return registry().count(cls) > 0; }

std::string clipClassOrigin(const std::string& cls) {
  auto it = registry().find(cls);
  return it == registry().end() ? "" : it->second.origin;
}

std::vector<std::string> clipClassNames() {
  std::vector<std::string> names;
  names.reserve(registry().size());
  for (const auto& [name, entry] : registry()) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

ClipPtr createClip(const std::string& cls) {
  auto it = registry().find(cls);
  ClipPtr c = it != registry().end() ? it->second.make() : std::make_shared<Clip>();
  c->setClassName(cls);
  return c;
}

}  // namespace yt
