// The named stores a screen holds as members ("S_iroiro" on the root, a
// game's own "S_..." on its container). Every write is flushed at once, so a
// value saved survives a crash.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "runtime/store.h"
#include "runtime/value.h"

namespace yt::app {

class MemberStores {
 public:
  // Opens the store `name` under the member name `member`.
  void open(const std::string& member, const std::string& name) {
    stores_[member] = &Store::open(name);
  }
  // Lets go of the member's store (the stores themselves close elsewhere).
  void forget(const std::string& member) { stores_.erase(member); }
  // The member's store, or nullptr when it holds none.
  Store* named(const std::string& member) const;
  // save_F: writes the value and flushes. Nothing for an unknown member.
  void save(const std::string& member, const std::string& key, const Value& value);
  // Writes several values in one flush: either all of them survive a crash
  // or none does.
  void save(const std::string& member,
            std::initializer_list<std::pair<std::string, Value>> entries);
  // shoki_F: saves the value only where the key is absent.
  void saveDefault(const std::string& member, const std::string& key, const Value& value);

 private:
  std::map<std::string, Store*> stores_;
};

}  // namespace yt::app
