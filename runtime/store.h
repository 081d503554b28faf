// Named local stores: small key-value collections that survive restarts.
// Opening a name anywhere in the app yields the one store of that name; its
// values are read and written in memory and committed to disk by flush().
// All stores live in one SQLite file in the data directory (see store_file.h).
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "runtime/value.h"

namespace yt {

class Store {
 public:
  // The one store of this name, loaded from disk when first opened. The
  // reference stays valid until closeAll().
  static Store& open(const std::string& name);

  // Closes the file and forgets every store; changes not flushed are dropped,
  // as when the app quits. The next open() reads from disk again.
  static void closeAll();

  // The directory of the store file (`--data-dir`). Default:
  // $XDG_DATA_HOME/yattsu, else ~/.local/share/yattsu. Takes effect when the
  // file is next opened, that is at the first open() after closeAll().
  static void setDataDir(std::filesystem::path dir);
  static std::filesystem::path dataDir();

  const std::string& name() const { return name_; }

  // The value under the key; undefined when the key is absent.
  Value get(const std::string& key) const;
  // Writes in memory only. An undefined value removes the key.
  void set(const std::string& key, Value v);
  // True when the key holds a value other than null.
  bool has(const std::string& key) const;
  // Commits every key changed since the last flush in one transaction and
  // traces each as "store NAME KEY JSON" (a removed key as "undefined"), in
  // key order. Where the disk cannot be written the values stay in memory
  // and are tried again at the next flush.
  void flush();

  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

 private:
  explicit Store(std::string name) : name_(std::move(name)) {}
  void load();

  std::string name_;
  std::map<std::string, Value> values_;
  std::set<std::string> changed_;  // set since the last flush
  std::set<std::string> unsaved_;  // flushed, but the disk refused them
};

}  // namespace yt
