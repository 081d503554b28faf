// Scenario tests: every tests/scenarios/<dir>/<name>.script is run through
// the headless player in this process, and its trace must equal
// <name>.trace beside it, byte for byte. Each scenario is its own test,
// named <dir>_<name>.
//
// Each run starts from a fresh, empty data directory with --seed 1 and
// --lang en. Comment lines at the top of a script may change that:
//   # args: --lang ja --seed 7     (options as on the command line)
//   # exit: 2                      (the player's expected exit status)
//
// A trace is an assertion: write it by hand or check a recorded one line by
// line before saving it. To record the missing ones, run the tests with
// YATTSU_WRITE_TRACES=1; scenarios whose trace was written are reported as
// skipped, and existing traces are never overwritten.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "frontend/render/render.h"
#include "runtime/player/player.h"

namespace fs = std::filesystem;

namespace {

struct Scenario {
  fs::path script;
  std::string name;  // <dir>_<name>, letters, digits and '_' only
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.script.string(); }

std::string testName(const fs::path& script) {
  fs::path rel = fs::relative(script, YATTSU_SCENARIO_DIR);
  rel.replace_extension();
  std::string name = rel.generic_string();
  for (char& c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!ok) c = '_';
  }
  return name;
}

std::vector<Scenario> findScenarios() {
  std::vector<Scenario> found;
  if (!fs::is_directory(YATTSU_SCENARIO_DIR)) return found;
  for (const auto& entry : fs::recursive_directory_iterator(YATTSU_SCENARIO_DIR)) {
    if (entry.is_regular_file() && entry.path().extension() == ".script") {
      found.push_back({entry.path(), testName(entry.path())});
    }
  }
  std::sort(found.begin(), found.end(), [](const Scenario& a, const Scenario& b) { return a.name < b.name; });
  return found;
}

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Directives {
  yt::app::Options options;
  int exitStatus = 0;
  std::string error;  // set when a directive cannot be read
};

// Reads the "# args:" and "# exit:" lines among the comments the script
// opens with.
Directives readDirectives(const std::string& script) {
  Directives d;
  d.options.seed = 1;
  d.options.lang = "en";
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    if (line[0] != '#') break;
    std::istringstream words(line.substr(1));
    std::string word;
    words >> word;
    if (word == "args:") {
      for (std::string opt; words >> opt;) {
        std::string value;
        if (!(words >> value)) {
          d.error = "option " + opt + " without a value";
        } else if (opt == "--lang") {
          d.options.lang = value;
        } else if (opt == "--seed") {
          char* end = nullptr;
          d.options.seed = std::strtoull(value.c_str(), &end, 10);
          if (value.empty() || *end != '\0') d.error = "bad seed in '# args:': " + value;
        } else {
          d.error = "unknown option in '# args:': " + opt;
        }
      }
    } else if (word == "exit:") {
      words >> d.exitStatus;
    }
  }
  return d;
}

// Lines of `actual` and `expected` around the first difference.
std::string firstDifference(const std::string& actual, const std::string& expected) {
  std::istringstream a(actual), e(expected);
  std::string la, le;
  for (int n = 1;; ++n) {
    bool moreA = static_cast<bool>(std::getline(a, la));
    bool moreE = static_cast<bool>(std::getline(e, le));
    if (!moreA && !moreE) return "the traces differ only in their line endings";
    if (!moreA || !moreE || la != le) {
      return "first difference at line " + std::to_string(n) + ":\n  expected: " +
             (moreE ? le : "(end of trace)") + "\n  actual:   " + (moreA ? la : "(end of trace)");
    }
  }
}

class ScenarioTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(ScenarioTest, TraceMatches) {
  const Scenario& sc = GetParam();
  const std::string script = readFile(sc.script);
  Directives d = readDirectives(script);
  ASSERT_TRUE(d.error.empty()) << sc.script << ": " << d.error;

  fs::path dataDir = fs::path(::testing::TempDir()) / ("yattsu_scenario_" + sc.name);
  fs::remove_all(dataDir);
  fs::create_directories(dataDir);
  d.options.dataDir = dataDir.string();

  std::ostringstream out, err;
  int status;
  {
    yt::app::configure(d.options);
    yt::player::Hooks hooks;
    hooks.start = yt::app::start;
    hooks.quit = yt::app::quit;
    hooks.snapshot = yt::render::snapshotPng;
    yt::player::Player player(hooks, out, err);
    std::istringstream in(script);
    status = player.run(in);
    yt::app::quit();
  }
  fs::remove_all(dataDir);

  fs::path tracePath = sc.script;
  tracePath.replace_extension(".trace");
  if (!fs::exists(tracePath)) {
    const char* write = std::getenv("YATTSU_WRITE_TRACES");
    if (write && std::string(write) == "1") {
      std::ofstream(tracePath, std::ios::binary) << out.str();
      GTEST_SKIP() << "wrote " << tracePath << "; review it line by line";
    }
    FAIL() << "no trace " << tracePath << " (YATTSU_WRITE_TRACES=1 records one)\nactual trace:\n" << out.str();
  }
  EXPECT_EQ(status, d.exitStatus) << "standard error:\n" << err.str();
  const std::string expected = readFile(tracePath);
  EXPECT_TRUE(out.str() == expected) << sc.script << "\n" << firstDifference(out.str(), expected)
                                     << "\nstandard error:\n" << err.str();
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioTest, ::testing::ValuesIn(findScenarios()),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return info.param.name; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ScenarioTest);

}  // namespace
