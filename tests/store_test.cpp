/*
 * Runs the key-value store against real SQLite files in a temporary directory: values are set,
 * flushed, all stores closed, and the file read back as a new process would see it. The stores,
 * the data directory and the trace sink are shared by the whole process, so the fixture resets
 * them around each of its tests. Other tests spoil the file or block writing, then compare the
 * bytes left on disk and count the warnings captured from standard error.
 */
#include "runtime/store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "runtime/trace.h"

namespace yt {
namespace {

namespace fs = std::filesystem;

// Gives an empty string when the file cannot be opened, so a missing file and an empty one look
// alike here.
std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole file. The stream closes on return, so the bytes are in place before a store
// opens the file.
void writeBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Files in dir whose name begins with prefix.
std::vector<fs::path> filesStartingWith(const fs::path& dir, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
  }
  return found;
}

// Opens its own connection, creating the file if it is absent, so call it while the stores are
// closed. A failed ASSERT leaves only this function; the calling test runs on.
void runSql(const fs::path& db, const std::string& sql) {
  sqlite3* h = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
  char* error = nullptr;
  int rc = sqlite3_exec(h, sql.c_str(), nullptr, nullptr, &error);
  // Copied before sqlite3_free releases the text. The handle is closed before rc is checked, so
  // failing SQL does not leave the file open.
  std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(h);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

// Runs f with standard error sent into a pipe and returns what was written.
// (A pipe, not a file: the full-disk test forbids this process to write files.)
std::string stderrOf(const std::function<void()>& f) {
  // Nothing reads the pipe until f has returned, so f may write no more than the pipe can hold. If
  // the pipe cannot be made, f is not run at all.
  int fds[2];
  if (pipe(fds) != 0) return "pipe failed";
  int saved = dup(2);
  dup2(fds[1], 2);
  close(fds[1]);
  f();
  // Puts the real standard error back, which also closes descriptor 2's copy of the pipe's write
  // end.
  dup2(saved, 2);
  close(saved);
  // Makes the read loop end once the pipe is empty, even if some other copy of the write end is
  // still open.
  fcntl(fds[0], F_SETFL, O_NONBLOCK);
  std::string text;
  char buffer[512];
  ssize_t n;
  while ((n = read(fds[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  return text;
}

// Counts newlines, so a last line without one is left out: "a\nb" gives 1.
size_t lineCount(const std::string& text) {
  return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

class StoreTest : public ::testing::Test {
 protected:
  // Stores left open by an earlier test would still belong to the old directory, so they are
  // closed before the new one is set. mkdtemp writes the final name into pattern, which is why
  // dir_ is assigned after it.
  void SetUp() override {
    Store::closeAll();
    std::string pattern = (fs::temp_directory_path() / "yattsu-store-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    Store::setDataDir(dir_);
  }
  // Closes the stores before their files are deleted. The sink is dropped because the tests' sinks
  // refer to local variables that are gone by now.
  void TearDown() override {
    Store::closeAll();
    trace::setSink({});
    Store::setDataDir({});
    fs::remove_all(dir_);
  }
  // Acts as a program restart: the next open has to read from disk. References taken before it are
  // not used again; each test opens its store anew.
  void restart() { Store::closeAll(); }
  fs::path dbPath() const { return dir_ / "yattsu.db"; }

  fs::path dir_;
};

TEST_F(StoreTest, EveryKindOfValueSurvivesARestart) {
  // The numbers sit at the edges of what a double holds: 1152921504606846976 is 2^60, past the
  // range where every whole number is exact, 1e19 exceeds a signed 64-bit integer, and 5e-324 is
  // the smallest positive double. JSON has no literal for the infinities, and the text "17" must
  // not come back as a number.
  const std::vector<std::pair<std::string, Value>> cases = {
      {"true", true},
      {"false", false},
      {"zero", 0},
      {"whole", 42},
      {"negative", -7},
      {"fraction", 3.25},
      {"tenth", 0.1},
      {"huge", 1e300},
      {"big whole", 1152921504606846976.0},
      {"beyond 64 bits", 1e19},
      {"tiny", 5e-324},
      {"infinity", std::numeric_limits<double>::infinity()},
      {"minus infinity", -std::numeric_limits<double>::infinity()},
      {"text", "Lv1"},
      {"empty text", ""},
      {"numeric text", "17"},
      {"japanese", "やっつ"},
      {"quotes", "a \"b\" \\ c\n"},
      {"null", Value::null()},
      {"empty list", Value::List{}},
      {"pair", Value::List{3, 17}},
      {"nested", Value::List{1, "MAX", Value::List{true, Value::null(), Value()}, 2.5}},
  };
  Store& s = Store::open("iroiro");
  for (const auto& [key, value] : cases) s.set(key, value);
  // NaN is not equal even to itself, so it stays out of the table and is checked with isnan below.
  s.set("nan", std::nan(""));
  s.flush();
  restart();

  Store& again = Store::open("iroiro");
  for (const auto& [key, value] : cases) {
    Value got = again.get(key);
    EXPECT_TRUE(got.same(value)) << key << ": stored " << value.toText() << ", read "
                                 << got.toText();
  }
  EXPECT_TRUE(again.get("nan").isNumber());
  EXPECT_TRUE(std::isnan(again.get("nan").asNumber()));
}

TEST_F(StoreTest, AbsentNullAndFalseStayDistinct) {
  Store& s = Store::open("iroiro");
  s.set("null", Value::null());
  s.set("false", false);
  s.set("zero", 0);
  s.flush();
  restart();

  Store& again = Store::open("iroiro");
  EXPECT_TRUE(again.get("missing").isUndefined());
  EXPECT_TRUE(again.get("null").isNull());
  EXPECT_TRUE(again.get("false").isBool());
  EXPECT_FALSE(again.get("false").asBool());
  EXPECT_TRUE(again.get("zero").isNumber());
  EXPECT_FALSE(again.has("missing"));
  // has() is false for a stored null although get() still tells it from a missing key. False and
  // zero do count as present.
  EXPECT_FALSE(again.has("null"));
  EXPECT_TRUE(again.has("false"));
  EXPECT_TRUE(again.has("zero"));
}

TEST_F(StoreTest, OpeningANameTwiceGivesTheSameStore) {
  Store& a = Store::open("iroiro");
  Store& b = Store::open("iroiro");
  EXPECT_EQ(&a, &b);
  a.set("se_on", false);
  // Seen through the second reference without a flush, since both names lead to one object in
  // memory.
  EXPECT_TRUE(b.get("se_on").same(false));

  Store& other = Store::open("medal");
  EXPECT_NE(&a, &other);
  EXPECT_TRUE(other.get("se_on").isUndefined());
}

// Both stores write the same key into one database file, one a number and the other text, so a row
// has to be told apart by store name as well as key.
TEST_F(StoreTest, StoresOfDifferentNamesKeepTheirOwnKeys) {
  Store::open("iroiro").set("best_i", 12);
  Store::open("solbin").set("best_i", "other");
  Store::open("iroiro").flush();
  Store::open("solbin").flush();
  restart();
  EXPECT_TRUE(Store::open("iroiro").get("best_i").same(12));
  EXPECT_TRUE(Store::open("solbin").get("best_i").same("other"));
}

TEST_F(StoreTest, OverwritingAndRemovingAKeyAreStored) {
  Store& s = Store::open("iroiro");
  s.set("bgm_on", true);
  s.set("gone", 1);
  s.flush();
  s.set("bgm_on", false);
  // Setting an undefined value removes the key. The flush must carry the removal to disk too, or
  // the 1 written earlier would return after the restart.
  s.set("gone", Value());
  EXPECT_TRUE(s.get("gone").isUndefined());
  s.flush();
  restart();
  EXPECT_TRUE(Store::open("iroiro").get("bgm_on").same(false));
  EXPECT_TRUE(Store::open("iroiro").get("gone").isUndefined());
}

TEST_F(StoreTest, ChangesNotFlushedAreDroppedAtClose) {
  Store& s = Store::open("iroiro");
  s.set("kept", 1);
  s.flush();
  s.set("kept", 2);
  s.set("lost", 3);
  restart();
  // The flushed 1, not the later 2: closing does not flush.
  EXPECT_TRUE(Store::open("iroiro").get("kept").same(1));
  EXPECT_TRUE(Store::open("iroiro").get("lost").isUndefined());
}

TEST_F(StoreTest, FlushTracesOneLinePerWrittenKey) {
  std::vector<std::string> lines;
  trace::setSink([&](const std::string& kind, const std::string& details) {
    lines.push_back(kind + " " + details);
  });
  Store& s = Store::open("iroiro");
  s.set("se_on", true);
  s.set("kids_i", 0);
  s.set("now", "Lv1");
  s.set("pair", Value::List{3, 17});
  s.set("half", 0.5);
  s.set("se_on", false);  // only the last value of a key is written
  EXPECT_TRUE(lines.empty());
  s.flush();
  // Ordered by key, not by time of setting: se_on was set first, yet comes last, and once, with
  // its final value.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "store iroiro half 0.5",
                       "store iroiro kids_i 0",
                       "store iroiro now \"Lv1\"",
                       "store iroiro pair [3,17]",
                       "store iroiro se_on false",
                   }));
  lines.clear();
  s.flush();  // nothing changed since
  EXPECT_TRUE(lines.empty());
}

// None of the three nested levels exists beforehand. The directory can be changed here because no
// store has been opened yet.
TEST_F(StoreTest, MissingDataDirectoryIsCreated) {
  fs::path nested = dir_ / "a" / "b" / "c";
  Store::setDataDir(nested);
  Store::open("iroiro").set("x", 1);
  Store::open("iroiro").flush();
  EXPECT_TRUE(fs::exists(nested / "yattsu.db"));
  restart();
  EXPECT_TRUE(Store::open("iroiro").get("x").same(1));
}

// Ways to spoil a store file; each must be set aside with its bytes intact.
struct Damage {
  // Becomes part of the test's name, so it must be unique and free of spaces and punctuation.
  const char* name;
  std::function<void(const fs::path& db)> apply;
};

class DamagedStoreTest : public StoreTest, public ::testing::WithParamInterface<Damage> {};

// Writes a good file, closes it, spoils it and opens it again. The reopened store must be empty
// and usable, with the spoilt bytes kept under another name.
TEST_P(DamagedStoreTest, IsSetAsideAndTheStoreStartsEmpty) {
  Store::open("iroiro").set("se_on", false);
  Store::open("iroiro").flush();
  restart();
  GetParam().apply(dbPath());
  // Taken after the damage: these are the bytes the set-aside file has to hold.
  const std::string original = readBytes(dbPath());

  // This first open does the setting aside and prints the warning. The next line gets the same
  // store again, as the lambda returns nothing.
  std::string warning = stderrOf([] { Store::open("iroiro"); });
  Store& s = Store::open("iroiro");
  EXPECT_TRUE(s.get("se_on").isUndefined());
  EXPECT_NE(warning.find("set aside"), std::string::npos) << warning;
  EXPECT_EQ(lineCount(warning), 1u) << warning;
  std::vector<fs::path> aside = filesStartingWith(dir_, "yattsu.db.broken-");
  ASSERT_FALSE(aside.empty());
  fs::path main;
  // Journal files set aside along with the database share its prefix, so the database itself is
  // found by its contents.
  for (const fs::path& p : aside) {
    if (readBytes(p) == original) main = p;
  }
  EXPECT_FALSE(main.empty()) << "no set-aside file holds the original bytes";

  // The fresh file works as a store.
  s.set("se_on", true);
  s.flush();
  restart();
  EXPECT_TRUE(Store::open("iroiro").get("se_on").same(true));
  // Using the fresh file must not have touched the one set aside.
  EXPECT_EQ(readBytes(main), original);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStoreTest,
    ::testing::Values(Damage{"Garbage",
                             [](const fs::path& db) {
                               writeBytes(db, std::string(5000, 'x') + "not a database");
                             }},
                      Damage{"ShortHeader",
                             [](const fs::path& db) {
                               // An SQLite header is 100 bytes long, so 40 bytes cannot hold one.
                               writeBytes(db, readBytes(db).substr(0, 40));
                             }},
                      Damage{"TruncatedToHalf",
                             [](const fs::path& db) {
                               // The header survives, but the pages of the second half are gone.
                               std::string bytes = readBytes(db);
                               writeBytes(db, bytes.substr(0, bytes.size() / 2));
                             }},
                      Damage{"ScrambledPages",
                             [](const fs::path& db) {
                               std::string bytes = readBytes(db);
                               // Keeps the 100-byte file header and overwrites everything after
                               // it, so a look at the header alone would not notice the damage.
                               std::fill(bytes.begin() + 100, bytes.end(), '\xff');
                               writeBytes(db, bytes);
                             }},
                      Damage{"OtherSchema",
                             [](const fs::path& db) {
                               // Removed first because runSql would otherwise add its table to the
                               // existing database. The result is a valid SQLite file with a
                               // foreign table.
                               fs::remove(db);
                               runSql(db,
                                      "CREATE TABLE scores (player TEXT, points INTEGER); INSERT "
                                      "INTO scores VALUES ('a', 1);");
                             }},
                      Damage{"OurTableWithoutItsKey",
                             [](const fs::path& db) {
                               // The table name, the columns and user_version are set, but no key
                               // is declared, so comparing names and version is not enough to
                               // accept the file.
                               fs::remove(db);
                               runSql(db,
                                      "CREATE TABLE entries (store TEXT, key TEXT, json TEXT); "
                                      "PRAGMA user_version = 1;");
                             }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(StoreTest, JournalFilesOfASetAsideFileGoWithIt) {
  writeBytes(dbPath(), std::string(4096, '\x01'));
  // SQLite finds these two by the database's name. Left behind, they would lie beside the fresh
  // file as if they were its own.
  writeBytes(dir_ / "yattsu.db-wal", "wal bytes");
  writeBytes(dir_ / "yattsu.db-shm", "shm bytes");
  stderrOf([] { Store::open("iroiro"); });

  bool walMoved = false, shmMoved = false;
  for (const fs::path& p : filesStartingWith(dir_, "yattsu.db.broken-")) {
    // Collected with |= because directory order is unspecified and the database's own set-aside
    // file matches neither suffix.
    walMoved |= p.string().ends_with("-wal") && readBytes(p) == "wal bytes";
    shmMoved |= p.string().ends_with("-shm") && readBytes(p) == "shm bytes";
  }
  EXPECT_TRUE(walMoved);
  EXPECT_TRUE(shmMoved);
}

TEST_F(StoreTest, ASecondBrokenFileNeverReplacesTheFirst) {
  for (char fill : {'a', 'b'}) {
    // Closes the fresh store of the previous round before its file is overwritten.
    restart();
    writeBytes(dbPath(), std::string(300, fill));
    stderrOf([] { Store::open("iroiro"); });
  }
  std::vector<std::string> contents;
  for (const fs::path& p : filesStartingWith(dir_, "yattsu.db.broken-"))
    contents.push_back(readBytes(p));
  // Sorted because the directory may list them in either order. The exact comparison also demands
  // that just these two files carry the prefix.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{std::string(300, 'a'), std::string(300, 'b')}));
}

TEST_F(StoreTest, AnUnreadableValueIsIgnoredAndTheRestLoads) {
  Store::open("iroiro").set("good", 1);
  Store::open("iroiro").flush();
  restart();
  // The row fits the table and only its JSON is malformed, so the file stays in use, this one key
  // reads as undefined and the warning names it.
  runSql(dbPath(), "INSERT INTO entries VALUES ('iroiro', 'bad', '{not json');");
  std::string warning = stderrOf([] { Store::open("iroiro"); });
  Store& s = Store::open("iroiro");
  EXPECT_TRUE(s.get("good").same(1));
  EXPECT_TRUE(s.get("bad").isUndefined());
  EXPECT_NE(warning.find("bad"), std::string::npos);
}

TEST_F(StoreTest, AStoreThatCannotBeWrittenGoesOnInMemory) {
  // A plain file where the data directory should be: nothing can be created
  // there, whatever the user's rights.
  writeBytes(dir_ / "blocker", "");
  Store::setDataDir(dir_ / "blocker" / "yattsu");
  std::vector<std::string> lines;
  trace::setSink([&](const std::string& kind, const std::string& details) {
    lines.push_back(kind + " " + details);
  });

  // A pointer, since a reference could not be bound inside the lambda and used after it.
  Store* s = nullptr;
  std::string warnings = stderrOf([&] {
    s = &Store::open("iroiro");
    s->set("se_on", false);
    s->flush();
    s->set("bgm_on", true);
    s->flush();
  });

  EXPECT_TRUE(s->get("se_on").same(false));
  EXPECT_TRUE(s->get("bgm_on").same(true));
  // One warning covers the failed open and both flushes.
  EXPECT_EQ(lineCount(warnings), 1u) << warnings;
  // Changes are traced even though nothing reaches the disk. se_on precedes bgm_on because each
  // was flushed on its own.
  EXPECT_EQ(lines,
            (std::vector<std::string>{"store iroiro se_on false", "store iroiro bgm_on true"}));
}

TEST_F(StoreTest, AFailedWriteIsKeptAndWrittenAtTheNextFlush) {
  Store& s = Store::open("iroiro");
  s.set("first", 1);
  s.flush();

  // Refuse every file write of this process, as a full disk would.
  std::string warnings = stderrOf([&] {
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit tiny = saved;
    // Lowers only the soft limit, which a process may raise again without special rights.
    tiny.rlim_cur = 1;
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. Ignored, it leaves
    // the write to fail with an error, so this must come before the limit is set.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    s.set("second", 2);
    s.flush();
    s.set("third", 3);
    s.flush();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
  });
  // Two flushes failed, but only the first one warned.
  EXPECT_EQ(lineCount(warnings), 1u) << warnings;
  EXPECT_TRUE(s.get("second").same(2));

  s.set("fourth", 4);
  // The limit is lifted by now, so this flush writes second and third as well, although neither
  // was set again.
  s.flush();
  restart();
  Store& again = Store::open("iroiro");
  for (const auto& [key, n] : std::vector<std::pair<std::string, int>>{
           {"first", 1}, {"second", 2}, {"third", 3}, {"fourth", 4}}) {
    EXPECT_TRUE(again.get(key).same(n)) << key;
  }
}

TEST(StoreDataDir, FollowsTheEnvironmentUnlessSetOnTheCommandLine) {
  struct Case {
    const char* xdg;  // nullptr: unset
    const char* home;
    std::string expected;
  };
  // An empty or relative XDG_DATA_HOME is treated like an unset one and the path is built from
  // HOME instead.
  const std::vector<Case> cases = {
      {"/x/data", "/home/u", "/x/data/yattsu"},
      {nullptr, "/home/u", "/home/u/.local/share/yattsu"},
      {"", "/home/u", "/home/u/.local/share/yattsu"},
      {"relative/data", "/home/u", "/home/u/.local/share/yattsu"},
  };
  // Copies the text, since later setenv calls may invalidate the pointer from getenv. The optional
  // keeps an unset variable apart from an empty one.
  auto keep = [](const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  auto put = [](const char* name, const char* value) {
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  };
  std::optional<std::string> xdg = keep("XDG_DATA_HOME"), home = keep("HOME");
  // An empty path means no directory was given, so dataDir() follows the environment.
  Store::setDataDir({});
  for (const Case& c : cases) {
    put("XDG_DATA_HOME", c.xdg);
    put("HOME", c.home);
    EXPECT_EQ(Store::dataDir(), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
  }
  Store::setDataDir("/given/dir");
  // A given directory is used as it stands, with no "yattsu" appended, and wins over the variables
  // still set by the last case.
  EXPECT_EQ(Store::dataDir(), fs::path("/given/dir"));
  Store::setDataDir({});
  // Restores the environment for later tests in this process. The checks above are EXPECTs, so a
  // failing one still gets here.
  put("XDG_DATA_HOME", xdg ? xdg->c_str() : nullptr);
  put("HOME", home ? home->c_str() : nullptr);
}

}  // namespace
}  // namespace yt
