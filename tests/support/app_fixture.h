// What the app-level tests share: a data directory of their own, the trace
// collected as "KIND DETAILS" lines, and the few ways they look into and
// drive the stage (find a clip by path, read its label, run frames until
// something holds, tap a clip's centre, count and find trace lines, read a
// text field).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app.h"
#include "runtime/clip.h"
#include "runtime/geometry.h"
#include "runtime/stage.h"
#include "runtime/store.h"
#include "runtime/text_field.h"
#include "runtime/trace.h"
#include "runtime/value.h"

namespace yt::test {

// A path under the temp folder that no other test of this run uses:
// `name`, the process id and a running count. Anything left there from an
// earlier run is removed; the folder itself is not made.
inline std::filesystem::path freshDataPath(const std::string& name) {
  static int n = 0;
  auto dir = std::filesystem::temp_directory_path() /
             (name + "_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
  std::filesystem::remove_all(dir);
  return dir;
}

// The same, made as an empty folder.
inline std::filesystem::path freshDataDir(const std::string& name) {
  auto dir = freshDataPath(name);
  std::filesystem::create_directories(dir);
  return dir;
}

// Routes every trace line into `lines` as "KIND DETAILS" (or "KIND").
inline void collectTrace(std::vector<std::string>& lines) {
  trace::setSink([&lines](const std::string& kind, const std::string& details) {
    lines.push_back(details.empty() ? kind : kind + " " + details);
  });
}

// Collects trace lines for as long as it lives.
class TraceLog {
 public:
  TraceLog() { collectTrace(lines); }
  ~TraceLog() { trace::setSink({}); }
  TraceLog(const TraceLog&) = delete;
  TraceLog& operator=(const TraceLog&) = delete;
  std::vector<std::string> lines;
};

// The clip at a dotted path from the stage's root, or null.
inline Clip* findClip(const std::string& path) {
  Clip* root = stage().root();
  return root ? root->find(path) : nullptr;
}

// The clip at a dotted path; throws when there is none, so a test that
// needs it stops there.
inline Clip& clipAt(const std::string& path) {
  Clip* c = findClip(path);
  if (!c) throw std::runtime_error("no clip at " + path);
  return *c;
}

// The current label of the clip at `path`, "<none>" when there is no clip.
inline std::string labelOf(const std::string& path) {
  Clip* c = findClip(path);
  return c ? c->currentLabel() : "<none>";
}

inline Point centreOf(const Clip& c) {
  Rect b = c.bounds();
  return {b.x + b.w / 2, b.y + b.h / 2};
}

// A finger's tap at the clip's centre: what the hit test finds gets it.
inline void tapCentre(const Clip& c) {
  Point p = centreOf(c);
  stage().pointerDown(p);
  stage().pointerUp(p);
}

inline void tick(int n = 1) {
  for (int i = 0; i < n; ++i) stage().tick();
}

// Runs frames until `done` holds, at most `within` of them; whether it held.
inline bool tickUntil(const std::function<bool()>& done, int within) {
  for (int i = 0; i < within; ++i) {
    if (done()) return true;
    stage().tick();
  }
  return done();
}

// Writes a value into the store "iroiro" as an earlier run would have left it.
inline void storeBeforeStart(const std::string& key, const Value& v) {
  Store& s = Store::open("iroiro");
  s.set(key, v);
  s.flush();
  Store::closeAll();
}

inline Value storedInIroiro(const std::string& key) { return Store::open("iroiro").get(key); }

// A running app on a fresh data folder (seed 1, "en"), its trace lines in
// `events`; a derived fixture shows its game after AppFixture::SetUp().
class AppFixture : public ::testing::Test {
 protected:
  explicit AppFixture(std::string dirName) : dirName_(std::move(dirName)) {}

  void SetUp() override {
    dir_ = freshDataDir(dirName_);
    app::configure({1, dir_.string(), "en"});
    collectTrace(events);
    app::start();
  }
  void TearDown() override {
    trace::setSink({});
    app::quit();
    std::filesystem::remove_all(dir_);
  }

  Clip* at(const std::string& path) const { return findClip(path); }
  std::string labelOf(const std::string& path) const { return test::labelOf(path); }
  void tick(int n = 1) { test::tick(n); }
  bool tickUntil(const std::function<bool()>& done, int within = 5000) {
    return test::tickUntil(done, within);
  }
  void tap(const std::string& path) {
    Clip* c = at(path);
    ASSERT_NE(c, nullptr) << path;
    tapCentre(*c);
  }
  // How often `line` stands in the trace from index `from` on.
  int count(const std::string& line, size_t from = 0) const {
    from = std::min(from, events.size());
    return static_cast<int>(
        std::count(events.begin() + static_cast<long>(from), events.end(), line));
  }
  // Index of the first trace line equal to `line` at or after `from`, or -1.
  int indexOf(const std::string& line, size_t from = 0) const {
    for (size_t i = from; i < events.size(); ++i) {
      if (events[i] == line) return static_cast<int>(i);
    }
    return -1;
  }
  // The text of the text field at `path`, "<none>" when there is none.
  std::string textOf(const std::string& path) const {
    auto* t = dynamic_cast<TextField*>(at(path));
    return t ? t->text() : "<none>";
  }

  std::vector<std::string> events;

 private:
  std::string dirName_;
  std::filesystem::path dir_;
};

// The app configured on a fresh data path (seed 1, "en") but not started,
// for tests that lay out the store before start-up or start it themselves.
class ConfiguredAppFixture : public ::testing::Test {
 protected:
  explicit ConfiguredAppFixture(std::string dirName) : dirName_(std::move(dirName)) {}

  void SetUp() override {
    dir = freshDataPath(dirName_);
    app::configure({.seed = 1, .dataDir = dir.string(), .lang = "en"});
  }
  void TearDown() override {
    app::quit();
    afterQuit();
    app::configure({.seed = 1, .dataDir = "", .lang = ""});
    std::filesystem::remove_all(dir);
  }
  // What a fixture undoes once the app is gone, before the data path is cleared.
  virtual void afterQuit() {}

  Clip& at(const std::string& path) { return clipAt(path); }
  void tap(const std::string& path) { tapCentre(at(path)); }
  void storeBeforeStart(const std::string& key, const Value& v) { test::storeBeforeStart(key, v); }
  Value stored(const std::string& key) { return storedInIroiro(key); }

  std::filesystem::path dir;

 private:
  std::string dirName_;
};

}  // namespace yt::test
