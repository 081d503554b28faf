/*
 * Holds each store's values in a map in memory and moves them to and from one shared database
 * file. Opening a store creates the file object if there is none and loads that store's entries.
 * Reads and writes then touch only the map, while the names of written keys collect in a set until
 * flush sends them to the file as one batch. Stores and file live in one registry, and load and
 * flush rely on the file that open put there.
 */
#include "runtime/store.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/store_codec.h"
#include "runtime/store_file.h"
#include "runtime/trace.h"

namespace yt {

namespace fs = std::filesystem;

namespace {

struct Registry {
  fs::path dataDirOverride;
  std::unique_ptr<StoreFile> file;  // opened with the first store
  std::map<std::string, std::unique_ptr<Store>> stores;
};

Registry& registry() {
  static Registry r;
  return r;
}

fs::path homeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return fs::current_path();
}

}  // namespace

void Store::setDataDir(fs::path dir) { registry().dataDirOverride = std::move(dir); }

fs::path Store::dataDir() {
  if (!registry().dataDirOverride.empty()) return registry().dataDirOverride;
  // Only an absolute XDG_DATA_HOME counts; a relative one is to be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / "yattsu";
  }
  return homeDirectory() / ".local" / "share" / "yattsu";
}

Store& Store::open(const std::string& name) {
  Registry& r = registry();
  auto found = r.stores.find(name);
  if (found != r.stores.end()) return *found->second;
  // The data directory is read only here, so a new override has no effect while a file object
  // exists.
  if (!r.file) r.file = std::make_unique<StoreFile>(dataDir());
  std::unique_ptr<Store> store(new Store(name));
  // Loading comes before the store enters the registry, so an exception here leaves no half-loaded
  // store to be found later.
  store->load();
  return *r.stores.emplace(name, std::move(store)).first->second;
}

void Store::closeAll() {
  Registry& r = registry();
  r.stores.clear();
  r.file.reset();
}

void Store::load() {
  for (const auto& [key, json] : registry().file->load(name_)) {
    std::optional<Value> v = store_codec::decode(json);
    if (!v) {
      std::cerr << "yattsu: store " << name_ << ": the value under " << key
                << " cannot be read; ignored\n";
      continue;
    }
    values_[key] = std::move(*v);
  }
}

Value Store::get(const std::string& key) const {
  auto found = values_.find(key);
  return found == values_.end() ? Value() : found->second;
}

void Store::set(const std::string& key, Value v) {
  if (v.isUndefined()) {
    values_.erase(key);
  } else {
    values_[key] = std::move(v);
  }
  // A removed key is recorded too: flush finds no value for it and passes a change without JSON,
  // which deletes the row.
  changed_.insert(key);
}

bool Store::has(const std::string& key) const { return !get(key).isAbsent(); }

void Store::flush() {
  if (changed_.empty() && unsaved_.empty()) return;
  std::set<std::string> toWrite = unsaved_;
  toWrite.insert(changed_.begin(), changed_.end());

  std::vector<StoreFile::Change> changes;
  for (const std::string& key : toWrite) {
    auto found = values_.find(key);
    std::optional<std::string> json;
    if (found != values_.end()) json = store_codec::encode(found->second);
    changes.push_back({key, std::move(json)});
  }
  bool saved = registry().file->write(name_, changes);

  // Only keys set since the last flush are traced, not retries. If writing "a" failed and "b" is
  // set afterwards, the next flush writes both but traces "b" alone.
  for (const StoreFile::Change& change : changes) {
    if (changed_.count(change.key)) {
      trace::emit("store", name_ + " " + change.key + " " + change.json.value_or("undefined"));
    }
  }
  changed_.clear();
  if (saved) {
    unsaved_.clear();
  } else {
    unsaved_ = std::move(toWrite);
  }
}

}  // namespace yt
