// The library of clip classes: create a clip by its class name.
#pragma once

#include <functional>
#include <memory>
#include "runtime/source_place.h"
#include <string>
#include <vector>

#include "runtime/clip.h"

namespace yt {

using ClipFactory = std::function<ClipPtr()>;

// Registers a class. A name registers once: a second registration throws
// std::logic_error naming both places, so a clash stops the program at
// start-up instead of one class silently replacing the other.
void registerClip(const std::string& cls, ClipFactory make,
                  SourcePlace where = SourcePlace::here());
bool hasClipClass(const std::string& cls);
// Where a class was registered ("app/title_menu.cpp:42"), or "".
std::string clipClassOrigin(const std::string& cls);
// Every registered class name, sorted.
std::vector<std::string> clipClassNames();

// A new clip of the class, with its class name set; an unknown class gives an
// empty clip so that a timeline placing it still works.
ClipPtr createClip(const std::string& cls);
template <class T>
std::shared_ptr<T> createClipAs(const std::string& cls) {
  return std::dynamic_pointer_cast<T>(createClip(cls));
}

// Registers a class at start-up: `static RegisterClip<Foo> reg("FOO");`
template <class T>
struct RegisterClip {
  explicit RegisterClip(const std::string& cls, SourcePlace where = SourcePlace::here()) {
    registerClip(
        cls, [] { return std::make_shared<T>(); }, where);
  }
};

}  // namespace yt
