// The one SQLite file, yattsu.db, that holds the values of every named store:
// a table of (store, key, json), written in WAL mode with full syncs so that a
// committed write survives a crash or power loss.
//
// A file that is not a readable store (garbage, truncated, another schema) is
// renamed aside with its bytes intact and a fresh file is started. Where the
// file cannot be written at all, the stores go on in memory; either is said
// once on standard error.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace yt {

class StoreFile {
 public:
  static constexpr const char* kFileName = "yattsu.db";

  // Opens or creates <dir>/yattsu.db, creating the directory when missing.
  explicit StoreFile(const std::filesystem::path& dir);
  ~StoreFile();
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;

  // Every key of the store with its JSON text.
  std::map<std::string, std::string> load(const std::string& store);

  // One key to write: its JSON text, or nullopt to remove it.
  struct Change {
    std::string key;
    std::optional<std::string> json;
  };
  // Writes all the changes in one transaction; false if nothing was written.
  bool write(const std::string& store, const std::vector<Change>& changes);

 private:
  void warnOnce(const std::string& message);
  // Opens the file for reading and writing; the reason on failure, empty on success.
  std::string openForWriting();

  std::filesystem::path path_;
  sqlite3* db_ = nullptr;  // null: nothing can be read
  bool writable_ = false;
  bool warned_ = false;
};

}  // namespace yt
