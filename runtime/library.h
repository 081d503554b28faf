// The library of clip classes: create a clip by its class name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/clip.h"

namespace yt {

using ClipFactory = std::function<ClipPtr()>;

void registerClip(const std::string& cls, ClipFactory make);
bool hasClipClass(const std::string& cls);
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
  explicit RegisterClip(const char* cls) {
    registerClip(cls, [] { return std::make_shared<T>(); });
  }
};

}  // namespace yt
