// A child process writes an increasing counter and is killed at a random
// moment, many times over: every value it reported as flushed must be found
// on disk afterwards, and the file must open cleanly.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "runtime/store.h"
#include "runtime/trace.h"

namespace yt {
namespace {

namespace fs = std::filesystem;

// The child: counts up from the stored counter, flushing each value and then
// reporting it on the pipe, until it is killed.
[[noreturn]] void countUntilKilled(int reportFd) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive the test
  trace::setSink({});
  Store& s = Store::open("crash");
  long long n = s.get("counter").toInt();
  for (int i = 0; i < 1000000; ++i) {
    ++n;
    s.set("counter", n);
    s.flush();
    if (write(reportFd, &n, sizeof n) != sizeof n) break;
  }
  _exit(0);
}

// The last counter value the child reported before the pipe closed.
long long lastReported(int fd, long long previous) {
  long long n = 0;
  while (read(fd, &n, sizeof n) == sizeof n) previous = std::max(previous, n);
  return previous;
}

bool anySetAside(const fs::path& dir) {
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().find("broken") != std::string::npos) return true;
  }
  return false;
}

TEST(StoreCrash, EveryFlushedValueSurvivesAKill) {
  Store::closeAll();
  std::string pattern = (fs::temp_directory_path() / "yattsu-crash-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  Store::setDataDir(dir);

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMs(1, 30);

  long long flushed = 0;
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Store::closeAll();  // no open connection may cross the fork
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      countUntilKilled(fds[1]);
    }
    close(fds[1]);
    // The kill comes a random while after the child's first flush, not after
    // the fork: on a loaded machine opening the store can take longer than
    // the whole delay, and a round killed before any flush checks nothing.
    long long first = 0;
    if (read(fds[0], &first, sizeof first) == sizeof first) flushed = std::max(flushed, first);
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    flushed = lastReported(fds[0], flushed);
    close(fds[0]);

    Store::closeAll();
    Value counter = Store::open("crash").get("counter");
    EXPECT_FALSE(anySetAside(dir));
    if (flushed > 0) {
      ASSERT_TRUE(counter.isNumber());
      ASSERT_GE(counter.toInt(), flushed);
    }
  }
  EXPECT_GT(flushed, 0) << "the child never got a value flushed";
  RecordProperty("last_flushed", std::to_string(flushed));

  Store::closeAll();
  Store::setDataDir({});
  fs::remove_all(dir);
}

}  // namespace
}  // namespace yt
