// Scenario tests: every tests/scenarios/<dir>/<name>.script is run through
// the headless player in this process, and its trace is checked against
// <name>.expect beside it (the lines that must and must not appear; see
// tests/scenarios/README.md). The shell's short reviewed traces may instead
// be kept whole in <name>.trace and are then compared byte for byte. Each
// scenario is its own test, named <dir>_<name>.
//
// Each run starts from a fresh, empty data directory with --seed 1 and
// --lang en. Comment lines at the top of a script may change that:
//   # args: --lang ja --seed 7     (options as on the command line)
//   # error: line 3: why           (the script must stop with this error
//                                   line and the exit status 2)
//
// Nothing here writes an expectation: they are stated by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "frontend/render/render.h"
#include "runtime/player/player.h"
#include "tests/support/app_fixture.h"
#include "tests/support/trace_expect.h"

namespace fs = std::filesystem;

namespace {

// Scenarios whose whole trace may be kept and compared byte for byte.
const fs::path kByteExactDir = "shell";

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

std::vector<fs::path> filesEndingIn(const std::string& extension) {
  std::vector<fs::path> found;
  if (!fs::is_directory(YATTSU_SCENARIO_DIR)) return found;
  for (const auto& entry : fs::recursive_directory_iterator(YATTSU_SCENARIO_DIR)) {
    if (entry.is_regular_file() && entry.path().extension() == extension)
      found.push_back(entry.path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::vector<Scenario> findScenarios() {
  std::vector<Scenario> found;
  for (const fs::path& p : filesEndingIn(".script")) found.push_back({p, testName(p)});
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
  std::string errorLine;  // the "error: line L: why" the script must stop with
  std::string problem;    // set when a directive cannot be read
};

// Reads the "# args:" and "# error:" lines among the comments the script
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
          d.problem = "option " + opt + " without a value";
        } else if (opt == "--lang") {
          d.options.lang = value;
        } else if (opt == "--seed") {
          char* end = nullptr;
          d.options.seed = std::strtoull(value.c_str(), &end, 10);
          if (value.empty() || *end != '\0') d.problem = "bad seed in '# args:': " + value;
        } else {
          d.problem = "unknown option in '# args:': " + opt;
        }
      }
    } else if (word == "error:") {
      d.errorLine = line.substr(line.find("error:"));
    } else if (word == "exit:") {
      d.problem = "'# exit:' is gone: state the error line with '# error: line L: why'";
    }
  }
  return d;
}

// The "error: ..." line on standard error, or "" when there is none.
std::string errorLineOf(const std::string& err) {
  std::istringstream lines(err);
  std::string found;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("error: ", 0) == 0) found = line;
  }
  return found;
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
      return "first difference at line " + std::to_string(n) +
             ":\n  expected: " + (moreE ? le : "(end of trace)") +
             "\n  actual:   " + (moreA ? la : "(end of trace)");
    }
  }
}

bool byteExactAllowed(const fs::path& script) {
  return *fs::relative(script, YATTSU_SCENARIO_DIR).begin() == kByteExactDir;
}

TEST(ScenarioFolder, EveryFolderHoldsScenariosWithTheirExpectations) {
  ASSERT_TRUE(fs::is_directory(YATTSU_SCENARIO_DIR))
      << "no scenario folder " << YATTSU_SCENARIO_DIR;
  ASSERT_FALSE(findScenarios().empty()) << "no scenario in " << YATTSU_SCENARIO_DIR;
  for (const auto& entry : fs::directory_iterator(YATTSU_SCENARIO_DIR)) {
    if (!entry.is_directory()) continue;
    bool any = false;
    for (const auto& f : fs::directory_iterator(entry.path()))
      any = any || f.path().extension() == ".script";
    EXPECT_TRUE(any) << "no scenario in " << entry.path();
  }
  // An expectation without its script would never be checked.
  for (const char* ext : {".expect", ".trace"}) {
    for (fs::path p : filesEndingIn(ext)) {
      EXPECT_TRUE(fs::exists(p.replace_extension(".script")))
          << "no script for " << p.replace_extension(ext);
    }
  }
}

class ScenarioTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(ScenarioTest, TraceMeetsExpectations) {
  const Scenario& sc = GetParam();
  const std::string script = readFile(sc.script);
  Directives d = readDirectives(script);
  ASSERT_TRUE(d.problem.empty()) << sc.script << ": " << d.problem;

  fs::path expectPath = fs::path(sc.script).replace_extension(".expect");
  fs::path tracePath = fs::path(sc.script).replace_extension(".trace");
  const bool stated = fs::exists(expectPath), whole = fs::exists(tracePath);
  ASSERT_TRUE(stated || whole) << "no " << expectPath << ": state what the script must show";
  ASSERT_FALSE(stated && whole) << sc.script << " has both a .expect and a .trace: keep one";
  ASSERT_TRUE(stated || byteExactAllowed(sc.script))
      << tracePath << ": only the shell's scenarios may keep a whole trace; state expectations in "
      << expectPath;

  // A folder of this run's own: two test runs at once (two checkouts on one
  // machine) must not share a scenario's stores.
  fs::path dataDir = yt::test::freshDataDir("yattsu_scenario_" + sc.name);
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

  if (d.errorLine.empty()) {
    EXPECT_EQ(status, 0) << sc.script << " stopped early; standard error:\n" << err.str();
  } else {
    EXPECT_EQ(status, 2) << sc.script << " must stop with: " << d.errorLine;
    EXPECT_EQ(errorLineOf(err.str()), d.errorLine) << sc.script << ": standard error:\n"
                                                   << err.str();
  }

  if (stated) {
    std::string failure = yt::expect::checkTrace(out.str(), readFile(expectPath),
                                                 expectPath.string());
    EXPECT_TRUE(failure.empty()) << failure << "standard error:\n" << err.str();
  } else {
    const std::string expected = readFile(tracePath);
    EXPECT_TRUE(out.str() == expected)
        << sc.script << "\n"
        << firstDifference(out.str(), expected) << "\nstandard error:\n"
        << err.str();
  }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioTest, ::testing::ValuesIn(findScenarios()),
                         [](const ::testing::TestParamInfo<Scenario>& info) {
                           return info.param.name;
                         });
// A missing or empty folder fails ScenarioFolder above, not here.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ScenarioTest);

}  // namespace
