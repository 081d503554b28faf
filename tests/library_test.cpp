// The clip library as a whole: one registration per name, every class a
// timeline places or the code creates exists, and each game's classes carry
// its prefix.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/games.h"
#include "app/placeholder_screen.h"
#include "frame/register_game.h"
#include "runtime/library.h"
#include "tests/support/app_fixture.h"

namespace yt {
namespace {

// The source tree: the scenarios folder lies in tests/ at its top.
std::filesystem::path sourceRoot() {
  // Two steps up from <root>/tests/scenarios give <root>. The macro must hold the path without a
  // trailing slash, since the first parent_path() would then only drop the slash and the result
  // would be <root>/tests.
  return std::filesystem::path(YATTSU_SCENARIO_DIR).parent_path().parent_path();
}

TEST(Library, ASecondRegistrationOfANameIsRefusedNamingBoth) {
  // The origin of this name starts with tests/, so the prefix check below, which looks only at
  // origins under games/, passes over it.
  registerClip("LIBRARY_TEST_ONCE", [] { return std::make_shared<Clip>(); });
  // Must stay directly under the first registration, whose line number it works out.
  const int firstLine = __LINE__ - 1;
  try {
    registerClip("LIBRARY_TEST_ONCE", [] { return std::make_shared<Clip>(); });
    FAIL() << "registered twice";
  } catch (const std::logic_error& e) {
    const std::string here = "tests/library_test.cpp:";
    std::string msg = e.what();
    EXPECT_NE(msg.find("\"LIBRARY_TEST_ONCE\""), std::string::npos) << msg;
    EXPECT_NE(msg.find(here + std::to_string(firstLine)), std::string::npos) << msg;
    // The second registration stands three lines below the first; a line added between them
    // changes this offset.
    EXPECT_NE(msg.find(here + std::to_string(firstLine + 3)), std::string::npos) << msg;
  }
  EXPECT_EQ(clipClassOrigin("LIBRARY_TEST_ONCE"),
            "tests/library_test.cpp:" + std::to_string(firstLine))
      << "the first registration stands";
}

class WholeLibrary : public test::AppFixture {
 protected:
  WholeLibrary() : AppFixture("yt_library_test") {}
};

TEST_F(WholeLibrary, EveryClassATimelinePlacesExists) {
  for (const std::string& cls : clipClassNames()) {
    ClipPtr clip = createClip(cls);
    // One level of children is enough: a placed class that is registered has its own pass through
    // the outer loop, where its own spans are checked.
    for (const ChildSpan& span : clip->timeline().spans()) {
      EXPECT_TRUE(hasClipClass(span.cls))
          << cls << " (" << clipClassOrigin(cls) << ") places \"" << span.cls << "\" as "
          << span.name << ", which no one registers";
    }
  }
}

TEST_F(WholeLibrary, EveryClassTheCodeCreatesByNameExists) {
  // Names written at a createClip call.
  const std::regex created(R"(createClip(?:As<[^>]*>)?\(\s*"([^"]+)\")");
  int calls = 0;
  // A layer folder that is renamed or removed makes the directory iterator throw, so the test
  // fails instead of skipping it.
  for (const char* layer : {"app", "frame", "games", "cli"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot() / layer)) {
      if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      // The match iterators point into this string, so it needs a name that outlives the loop; a
      // temporary from text.str() would leave them dangling.
      const std::string source = text.str();
      // Group 1 is the quoted name: both createClip("X") and createClipAs<T>("X") yield X, even
      // with a line break before the quote. A name passed in a variable is not seen here.
      for (std::sregex_iterator it(source.begin(), source.end(), created), end; it != end; ++it) {
        ++calls;
        EXPECT_TRUE(hasClipClass((*it)[1]))
            << entry.path() << " creates unregistered \"" << (*it)[1] << "\"";
      }
    }
  }
  EXPECT_GT(calls, 0) << "the scan found the sources";

  // Names the rows hold.
  for (const frame::GameParams* p : frame::registeredGames()) {
    const frame::PieceClasses& c = p->classes;
    for (const std::string& cls :
         {p->containerClass, p->sceneClass, p->levelUp.effectClass, c.tray, c.panel, c.footer,
          c.sequencer, c.retry, c.skip, c.seStage, c.bgmStage}) {
      EXPECT_TRUE(hasClipClass(cls)) << p->key << " names unregistered \"" << cls << "\"";
    }
  }
  // The pack's screens: a game not built yet has its placeholder.
  for (const app::GameEntry& g : app::games())
    EXPECT_TRUE(hasClipClass(g.container)) << g.container;
}

TEST_F(WholeLibrary, AGamesRowAgreesWithThePacksAndItsContainerIsNoPlaceholder) {
  for (const frame::GameParams* p : frame::registeredGames()) {
    const app::GameEntry* entry = app::gameByLabel(p->rootLabel);
    if (!entry) continue;  // the frame's test fixtures are in no menu
    EXPECT_EQ(p->key, entry->name);
    EXPECT_EQ(p->containerClass, entry->container);
    // A placeholder is registered under the container's name too, so hasClipClass() could not tell
    // the two apart; an instance has to be made.
    EXPECT_FALSE(app::isPlaceholder(*createClip(p->containerClass))) << p->containerClass;
  }
}

TEST_F(WholeLibrary, AGamesClassesCarryItsPrefixUnlessTheyHaveTheirOwnName) {
  // Names of their own, given to these classes outright (a game that
  // creates such a class by name adds it here).
  std::set<std::string> own = {"PLAYER",  "CONGRATULATIONS", "SNOW_UP", "KEMURI_UP", "JET_KEMURI",
                               "GET",     "SG_IWA",          "SG_ANA",  "SG_MOGURA", "SG_MUSHI",
                               "COMPLETE"};
  // A level-up effect may have any name, so the one in each row is exempt.
  for (const frame::GameParams* p : frame::registeredGames()) own.insert(p->levelUp.effectClass);
  const std::regex inGame(R"(^games/([a-z0-9_]+)/)");
  int gameClasses = 0;
  for (const std::string& cls : clipClassNames()) {
    const std::string origin = clipClassOrigin(cls);
    std::smatch m;
    // The origin is a path from the source root with a line number: "games/lispet/a.cpp:12" gives
    // "lispet", hence the prefix "LISPET_".
    if (!std::regex_search(origin, m, inGame)) continue;
    ++gameClasses;
    std::string prefix = m[1];
    std::transform(prefix.begin(), prefix.end(), prefix.begin(),
                   [](unsigned char ch) { return std::toupper(ch); });
    prefix += "_";
    // rfind(prefix, 0) tries position 0 only, so it is a starts-with test. An exempt name passes
    // in whichever game's folder it is registered.
    EXPECT_TRUE(cls.rfind(prefix, 0) == 0 || own.count(cls))
        << cls << " (" << origin << ") lacks " << prefix;
  }
  // If origins stopped starting with games/, the loop would skip every class and pass without
  // checking anything; this catches that.
  EXPECT_GT(gameClasses, 0);
}

}  // namespace
}  // namespace yt
