/*
 * Stores JSON texts by store name and key in a single SQLite table. Construction first inspects an
 * existing file, moves a damaged one out of the way, and then opens the path for writing, falling
 * back to a read-only connection. Loading and writing depend on the connection and the writable
 * flag left by that sequence. When there is no usable connection, loading yields nothing and
 * writing returns false, so callers carry on with what they hold in memory.
 */
#include "runtime/store_file.h"

#include <sqlite3.h>

#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <utility>

namespace yt {

namespace fs = std::filesystem;

namespace {

// Written into each file on opening and compared during inspection. A file with tables but another
// number counts as broken and is set aside, so raising this needs a migration if old entries are
// to be kept.
constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 2000;
constexpr const char* kSideFileSuffixes[] = {"-wal", "-shm", "-journal"};

// A prepared statement that finalizes itself.
class Statement {
 public:
  // stmt_ must stay declared before rc_: members are initialized in declaration order, and in the
  // other order the nullptr initializer would overwrite the handle that prepare has just stored.
  Statement(sqlite3* db, const char* sql) : rc_(sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr)) {}
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool prepared() const { return rc_ == SQLITE_OK; }
  int prepareResult() const { return rc_; }
  // Parameter indexes start at 1, column indexes at 0. SQLITE_TRANSIENT makes SQLite take its own
  // copy, so the text need not outlive the call.
  void bind(int index, const std::string& text) {
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  int step() { return sqlite3_step(stmt_); }
  void reset() { sqlite3_reset(stmt_); }
  std::string text(int column) {
    const unsigned char* t = sqlite3_column_text(stmt_, column);
    return t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(stmt_, column))
             : std::string();
  }
  int integer(int column) { return sqlite3_column_int(stmt_, column); }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_;
};

// The verdict decides what the constructor does: Good is opened, Broken is renamed and replaced by
// a fresh file, and Unreadable is left where it is.
enum class Health { Good, Broken, Unreadable };

// Damage to the file itself, as opposed to a lock or a permission.
Health failure(int rc) {
  // Extended result codes carry the primary code in their low byte. For example,
  // SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff gives 11, which is SQLITE_CORRUPT.
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Health::Broken
                                                               : Health::Unreadable;
}

bool hasSqliteHeader(const fs::path& path) {
  static const char kMagic[16] = "SQLite format 3";  // with its closing NUL, as in the file
  std::ifstream in(path, std::ios::binary);
  char header[16] = {};
  in.read(header, sizeof header);
  // The count check makes a file that is too short, or that could not be opened, fail here.
  return in.gcount() == sizeof header && std::memcmp(header, kMagic, sizeof header) == 0;
}

// Reads the whole file and its schema without writing anything.
Health checkContents(sqlite3* db) {
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  {
    Statement check(db, "PRAGMA quick_check");
    if (!check.prepared()) return failure(check.prepareResult());
    int rc = check.step();
    if (rc != SQLITE_ROW) return failure(rc);
    // A sound database yields the single row "ok"; otherwise the rows describe the problems found,
    // so the first row is enough.
    if (check.text(0) != "ok") return Health::Broken;
  }
  {
    Statement tables(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table'");
    if (!tables.prepared()) return failure(tables.prepareResult());
    if (int rc = tables.step(); rc != SQLITE_ROW) return failure(rc);
    // This has to come before the version check, because a database without tables normally still
    // has user_version 0 and would be taken for a broken one.
    if (tables.integer(0) == 0)
      return Health::Good;  // an empty database: the schema is made on opening
  }
  {
    Statement version(db, "PRAGMA user_version");
    if (!version.prepared() || version.step() != SQLITE_ROW ||
        version.integer(0) != kSchemaVersion) {
      return Health::Broken;
    }
  }
  // The pk column is a column's position in the primary key counted from 1, or 0 outside it, so
  // the comparison covers names, order and key. A missing table gives no rows and therefore no
  // match.
  Statement columns(db, "SELECT name, pk FROM pragma_table_info('entries') ORDER BY cid");
  if (!columns.prepared()) return failure(columns.prepareResult());
  std::vector<std::pair<std::string, int>> found;
  while (columns.step() == SQLITE_ROW) found.emplace_back(columns.text(0), columns.integer(1));
  const std::vector<std::pair<std::string, int>> expected = {{"store", 1}, {"key", 2}, {"json", 0}};
  return found == expected ? Health::Good : Health::Broken;
}

Health inspect(const fs::path& path) {
  std::error_code ec;
  auto size = fs::file_size(path, ec);
  if (ec) return Health::Unreadable;
  if (size == 0) return Health::Good;  // SQLite treats an empty file as a new database
  // A SQLite database begins with a 100-byte header, so a shorter file that is not empty cannot be
  // one.
  if (size < 100 || !hasSqliteHeader(path)) return Health::Broken;
  // A read-write connection, so that a log left by a crash is recovered
  // into the file as SQLite does on every open; the check itself writes
  // nothing. Read-only where the file cannot be written.
  Health health = Health::Unreadable;
  for (int flags : {SQLITE_OPEN_READWRITE, SQLITE_OPEN_READONLY}) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    health = rc == SQLITE_OK ? checkContents(db) : failure(rc);
    // SQLite can hand out a connection even when opening fails, so it is closed in either case;
    // closing a null one does nothing.
    sqlite3_close(db);
    // Good and Broken are final. Only Unreadable leads to the second, read-only attempt.
    if (health != Health::Unreadable) break;
  }
  return health;
}

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

fs::path withSuffix(const fs::path& path, const std::string& suffix) {
  fs::path p = path;
  p += suffix;
  return p;
}

// Side files count as well, so that a journal left under a candidate name is neither overwritten
// nor paired with the wrong database.
bool existsWithSideFiles(const fs::path& base) {
  std::error_code ec;
  if (fs::exists(base, ec)) return true;
  for (const char* suffix : kSideFileSuffixes) {
    if (fs::exists(withSuffix(base, suffix), ec)) return true;
  }
  return false;
}

// Renames the file and its journal files to <file>.broken-<timestamp>, never
// over an existing file. nullopt if any of them could not be moved.
std::optional<fs::path> setAside(const fs::path& path) {
  fs::path target = withSuffix(path, ".broken-" + timestamp());
  // The first candidate has no number; later ones end in -2, -3 and so on until a name is free.
  for (int n = 2; existsWithSideFiles(target); ++n) {
    target = withSuffix(path, ".broken-" + timestamp() + "-" + std::to_string(n));
  }
  std::error_code ec;
  // The main file goes first: if this rename fails, nothing has been moved yet.
  fs::rename(path, target, ec);
  if (ec) return std::nullopt;
  for (const char* suffix : kSideFileSuffixes) {
    fs::path side = withSuffix(path, suffix);
    if (!fs::exists(side, ec)) continue;
    fs::rename(side, withSuffix(target, suffix), ec);
    // A journal left behind would be replayed into the fresh file.
    if (ec) return std::nullopt;
  }
  return target;
}

}  // namespace

StoreFile::StoreFile(const fs::path& dir) : path_(dir / kFileName) {
  std::error_code ec;
  fs::create_directories(dir, ec);  // a failure shows up as a failed open below

  if (fs::exists(path_, ec)) {
    Health health = inspect(path_);
    // Returning before openForWriting leaves the file untouched, since it may be intact but locked
    // or not permitted.
    if (health == Health::Unreadable) {
      warnOnce("cannot read the store file " + path_.string() + "; stores are kept in memory");
      return;
    }
    if (health == Health::Broken) {
      std::optional<fs::path> aside = setAside(path_);
      if (!aside) {
        warnOnce("the store file " + path_.string() +
                 " is damaged and cannot be set aside; stores are kept in memory");
        return;
      }
      std::cerr << "yattsu: the store file " << path_.string()
                << " could not be read; set aside as " << aside->string()
                << ", starting with empty stores\n";
    }
  }

  // An empty string means success. After a damaged file was set aside, this call creates its
  // replacement.
  std::string error = openForWriting();
  if (error.empty()) return;
  warnOnce("cannot write the store file " + path_.string() + ": " + error +
           "; changes are kept in memory");
  // Still read what was stored before, where that is possible.
  if (fs::exists(path_, ec) &&
      sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // A failed open may still have filled db_. It must become null again, because load takes a
    // non-null db_ for a usable connection.
    sqlite3_close(db_);
    db_ = nullptr;
  }
}

StoreFile::~StoreFile() { sqlite3_close(db_); }

std::string StoreFile::openForWriting() {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::string error;
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    Statement journal(db, "PRAGMA journal_mode = WAL");
    if (!journal.prepared() || journal.step() != SQLITE_ROW || journal.text(0) != "wal") {
      error = "cannot switch to WAL journal";
    }
  }
  if (rc == SQLITE_OK && error.empty()) {
    // The table is created only if missing, so existing entries stay. The version comes last, and
    // since sqlite3_exec stops at the first error, a file whose table could not be made is not
    // stamped.
    const std::string setup =
        "PRAGMA synchronous = FULL;"
        "CREATE TABLE IF NOT EXISTS entries ("
        " store TEXT NOT NULL, key TEXT NOT NULL, json TEXT NOT NULL,"
        " PRIMARY KEY (store, key));"
        "PRAGMA user_version = " +
        std::to_string(kSchemaVersion) + ";";
    rc = sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr);
  }
  // The message belongs to the connection, so it is copied before the close. Without a connection,
  // the text comes from the result code alone.
  if (rc != SQLITE_OK) error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  if (!error.empty()) {
    sqlite3_close(db);
    return error;
  }
  // The members are set only once every step has succeeded, so a failure leaves the constructor
  // free to try read-only access.
  db_ = db;
  writable_ = true;
  return {};
}

std::map<std::string, std::string> StoreFile::load(const std::string& store) {
  std::map<std::string, std::string> entries;
  if (!db_) return entries;
  Statement select(db_, "SELECT key, json FROM entries WHERE store = ?1");
  if (!select.prepared()) {
    warnOnce("cannot read the store file " + path_.string() + ": " + sqlite3_errmsg(db_));
    return entries;
  }
  select.bind(1, store);
  // Rows are collected until a step returns something else. Anything but SQLITE_DONE is an error,
  // and the rows read before it are still returned.
  int rc;
  while ((rc = select.step()) == SQLITE_ROW) entries[select.text(0)] = select.text(1);
  if (rc != SQLITE_DONE)
    warnOnce("cannot read the store file " + path_.string() + ": " + sqlite3_errmsg(db_));
  return entries;
}

bool StoreFile::write(const std::string& store, const std::vector<Change>& changes) {
  if (!db_ || !writable_) return false;
  auto fail = [&] {
    // The warning is built before the rollback, which would replace the connection's error
    // message. If BEGIN itself failed, there is no transaction and the result of ROLLBACK is
    // ignored.
    warnOnce("cannot write the store file " + path_.string() + ": " + sqlite3_errmsg(db_) +
             "; changes are kept in memory");
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  };
  // IMMEDIATE takes the write lock at once, so waiting for another writer happens here and not
  // halfway through the changes.
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
  {
    Statement upsert(db_,
                     "INSERT INTO entries (store, key, json) VALUES (?1, ?2, ?3)"
                     " ON CONFLICT (store, key) DO UPDATE SET json = excluded.json");
    Statement remove(db_, "DELETE FROM entries WHERE store = ?1 AND key = ?2");
    if (!upsert.prepared() || !remove.prepared()) return fail();
    for (const Change& change : changes) {
      // A change with JSON inserts or replaces its row, and one without deletes it. Deleting a key
      // that was never saved also ends in SQLITE_DONE, so it does not fail the batch.
      Statement& statement = change.json ? upsert : remove;
      // A statement that has been stepped must be reset before SQLite accepts new bindings, and
      // both statements are reused across the loop.
      statement.reset();
      statement.bind(1, store);
      statement.bind(2, change.key);
      if (change.json) statement.bind(3, *change.json);
      if (statement.step() != SQLITE_DONE) return fail();
    }
  }
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
  return true;
}

void StoreFile::warnOnce(const std::string& message) {
  // All messages share one flag: after the first problem, later ones are not printed, even if
  // their cause differs.
  if (warned_) return;
  warned_ = true;
  std::cerr << "yattsu: " << message << '\n';
}

}  // namespace yt
