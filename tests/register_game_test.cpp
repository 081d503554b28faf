// Registering an order puzzle's row: required fields, the class names the
// frame fills in, and one registration per key.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "frame/register_game.h"
#include "runtime/library.h"
#include "tests/frame_fixture/fixture_game.h"

namespace yt {
namespace {

// A whole row that registers; each case below breaks one field of it.
frame::GameParams validRow(const std::string& key) {
  frame::GameParams p = fixture::fixtureParams();
  p.key = key;
  // Class names are built from the key, so rows with different keys do not clash: "RGOK" gives
  // RGOK_CONTAINER, RGOK_SCENE and LEVEL_UP_RGOK.
  p.containerClass = key + "_CONTAINER";
  p.sceneClass = key + "_SCENE";
  p.levelUp.effectClass = "LEVEL_UP_" + key;
  // Emptied so that nothing the fixture set here can pass for a name the frame is expected to fill
  // in.
  p.classes = {};
  return p;
}

TEST(RegisterGame, RefusesARowWithoutItsRequiredFields) {
  struct Case {
    const char* name;
    std::function<void(frame::GameParams&)> breakIt;
    const char* message;
  };
  // The message is a fragment looked up inside the exception's text, so the wording around it may
  // change freely.
  const Case cases[] = {
      {"no key", [](frame::GameParams& p) { p.key.clear(); }, "key is missing"},
      {"no root label", [](frame::GameParams& p) { p.rootLabel.clear(); }, "rootLabel"},
      {"no container", [](frame::GameParams& p) { p.containerClass.clear(); }, "containerClass"},
      {"caps short", [](frame::GameParams& p) { p.caps.pop_back(); }, "one cap per panel"},
      {"no panels", [](frame::GameParams& p) { p.panels = 0; }, "panels"},
      {"no frame rate", [](frame::GameParams& p) { p.fpsOrg = 0; }, "fpsOrg"},
      {"frames out of order", [](frame::GameParams& p) { p.frames.rest = p.frames.guard; },
       "frames"},
      {"no tray frame", [](frame::GameParams& p) { p.tray.rollCall = 0; }, "tray frames"},
      {"no sequencer frame", [](frame::GameParams& p) { p.sequencer.step = 0; },
       "sequencer frames"},
      {"healing without frames",
       [](frame::GameParams& p) {
         // The pass is switched on here too, so the case does not depend on what the fixture row
         // says about healing.
         p.sequencer.healingPass = true;
         p.sequencer.healStep = 0;
       },
       "healing pass"},
      {"no effect class", [](frame::GameParams& p) { p.levelUp.effectClass.clear(); },
       "effectClass"},
      {"no removal frame", [](frame::GameParams& p) { p.levelUp.removalFrame = 0; },
       "removalFrame"},
      {"key taken", [](frame::GameParams& p) { p.key = "FXT"; }, "FXT: registered twice"},
  };
  for (const Case& c : cases) {
    // A fresh row per case keeps one broken field from leaking into the next. Reusing the key
    // works because a refused row is not kept; if one were, later cases would fail as registered
    // twice.
    frame::GameParams row = validRow("RGBAD");
    c.breakIt(row);
    try {
      frame::registerGame(row);
      // Non-fatal, so the remaining cases still run and report by name.
      ADD_FAILURE() << c.name << ": registered";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.name << ": " << e.what();
    }
  }
  // The last case swaps the key for "FXT", so this lookup speaks for the cases that left "RGBAD"
  // in place.
  EXPECT_EQ(frame::gameParams("RGBAD"), nullptr) << "a refused row is not kept";
  EXPECT_FALSE(hasClipClass("RGBAD_PANEL_TRAY")) << "nor are its pieces registered";
}

TEST(RegisterGame, FillsInTheFramesClassesAndKeepsTheRowsOwn) {
  frame::GameParams row = validRow("RGOK");
  row.classes.panel = "RGOK_PICTURE_PANEL";
  const frame::GameParams& kept = frame::registerGame(row);
  // Compares addresses: the lookup must lead to the very row that registerGame returned, not to an
  // equal copy.
  EXPECT_EQ(frame::gameParams("RGOK"), &kept);
  const frame::PieceClasses& c = kept.classes;
  EXPECT_EQ(c.tray, "RGOK_PANEL_TRAY");
  EXPECT_EQ(c.panel, "RGOK_PICTURE_PANEL") << "the row's own piece";
  EXPECT_EQ(c.footer, "RGOK_GAME_FOOTER");
  EXPECT_EQ(c.sequencer, "RGOK_ORDER_SEQUENCER");
  EXPECT_EQ(c.retry, "RGOK_RETRY_BUTTON");
  EXPECT_EQ(c.skip, "RGOK_SKIP_BUTTON");
  EXPECT_EQ(c.seStage, "RGOK_SE_STAGE");
  EXPECT_EQ(c.bgmStage, "RGOK_SOUND_STAGE");
  for (const char* cls : {"RGOK_PANEL_TRAY", "RGOK_PANEL_BUTTON", "RGOK_GAME_FOOTER",
                          "RGOK_ORDER_SEQUENCER", "RGOK_RETRY_BUTTON", "RGOK_SKIP_BUTTON",
                          "RGOK_SE_STAGE", "RGOK_SOUND_STAGE", "LEVEL_UP_RGOK"}) {
    EXPECT_TRUE(hasClipClass(cls)) << cls;
  }
}

TEST(RegisterGame, EveryBuiltGameHasItsOwnLevelUpEffect) {
  std::map<std::string, std::string> effects;
  // The list may also hold rows registered by earlier tests in the same process; their key-based
  // effect names stay distinct too.
  for (const frame::GameParams* p : frame::registeredGames())
    effects[p->key] = p->levelUp.effectClass;
  // The map's operator[] adds an empty string for a key that is not registered, so an absent game
  // fails the comparison here.
  EXPECT_EQ(effects["FOBREL"], "LEVEL_UP");
  EXPECT_EQ(effects["WINTAM"], "LEVEL_UP_wintam");
  EXPECT_EQ(effects["LISPET"], "LEVEL_UP_LISPET");
  std::set<std::string> distinct;
  for (const auto& [key, cls] : effects)
    EXPECT_TRUE(distinct.insert(cls).second) << key << " shares " << cls;
}

}  // namespace
}  // namespace yt
