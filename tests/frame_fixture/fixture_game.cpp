/*
 * Builds two small four-item games on the shared frame code, so that its turns can be played
 * without a real game. Each game has a params row, registered on first use, from which its
 * container and scene timelines are built. The containers and scenes register under the class
 * names that their row repeats as strings, so the names must match on both sides. showGame puts a
 * container under the app root by class name and leaveGame takes it away. Both scenes use the same
 * item classes, but only the first has a finale.
 */
#include "tests/frame_fixture/fixture_game.h"

#include "app/app_root.h"
#include "frame/frame.h"
#include "runtime/library.h"

namespace yt::fixture {

namespace {

using frame::GameParams;

const Timeline& containerTimeline();

}  // namespace

namespace {

// The fixture's row: the earlier generation's frames and sounds.
GameParams fixtureRow() {
  // Designated initialisers must keep the order in which the members are declared, and a member
  // left out takes its default.
  return {
      .key = "FXT",
      .rootLabel = "fxt",
      .containerClass = "FXT_CONTAINER",
      .sceneClass = "FXT_SCENE",
      .generation = frame::Generation::Earlier,
      .panels = 4,
      .caps = {2, 4, 3, 2},
      .startLevel = 1,
      .placedIsBool = false,
      .itemNames = {"one", "two", "three", "four"},
      .itemColors = {rgb(0xe05a4f), rgb(0x4fa3e0), rgb(0x6cc070), rgb(0xd9a63c)},
      .fpsOrg = 17,
      .fpsFff = 60,
      .nowFps = 17,
      .initialBgm = "lvl0",
      .firstMusic = "Lv1",
      .retryMusic = "Lv1",
      .frames = {.entry = 2, .start = 3, .rest = 7, .guard = 8},
      .tray = {.reveal = 5,
               .loop = 7,
               .ready = 9,
               .finishLabel = 20,
               .rollCallStart = 32,
               .be = 33,
               .rollCall = 38,
               .registers = true,
               .orderReveal = true,
               .waitsForOpening = false,
               .sumBrabooAbove = 15,
               .sumBooBelow = 11,
               .retryAtEnd = "tenmetsu"},
      .panel = {.tapSound = "p_push",
                .panelSound = "p_ok",
                .twoDigitOrder = true,
                .turnStart = frame::TurnStart::IfPlacing,
                .maxByCap = false},
      .sequencer = {.setK = 2,
                    .entry = 7,
                    .wait = 9,
                    .be = 9,
                    .step = 18,
                    .entrySound = "shutsugen",
                    .registers = true,
                    .healingPass = false},
      .scene = {.turnEndSound = "p_ok",
                .maxRule = frame::MaxRule::EqualCap,
                .maxCountsMaxI = true,
                .allMaxEnding =
                    [](frame::GameContainer& g) {
                      // Both conditions must hold: a game with every item at its cap still gets no
                      // finale once burst is 1.
                      return g.max_i == g.panel_i && g.get("burst") == Value(0);
                    }},
      .levelUp = {.effectClass = "LEVEL_UP_FXT",
                  .removalFrame = 26,
                  .countsLevelUps = true,
                  .needsM = false,
                  .maxGuard = true,
                  .musicFrom = 6,
                  .music = "Lv2",
                  .passFirstLetter = false},
      .seStage = frame::effectStage(
          {"f_push", "p_push", "p_ok", "shutsugen", "lv_up", "braboo", "boo"}),
      .bgmStage = {.frames = 28,
                   .stretches = {{"Lv1", 2, 5, ""},
                                 {"Lv2", 6, 11, ""},
                                 {"OFF", 12, 19, ""},
                                 {"lvl0", 20, 28, ""}}},
      .callsShokiAll = false,
  };
}

// The same game with WINTAM's healing pass and no all-MAX ending.
GameParams healRow() {
  // Starts from a copy, so whatever is not overwritten below, such as caps, tray and sounds,
  // follows any change to fixtureRow.
  GameParams p = fixtureRow();
  p.key = "FXH";
  p.containerClass = "FXH_CONTAINER";
  p.sceneClass = "FXH_SCENE";
  // HealScene has no "gattai" label, so there is no finale for this game to go to.
  p.scene.allMaxEnding = nullptr;
  p.levelUp.effectClass = "LEVEL_UP_FXH";
  // This replaces the whole sequencer block, so a field missing here falls to its default and not
  // to fixtureRow's value. Entry, wait and step each lie two frames later than there (7, 9, 18
  // become 9, 11, 20), and the healing frames follow from 21 to 38.
  p.sequencer = {.setK = 2,
                 .entry = 9,
                 .wait = 11,
                 .be = 11,
                 .step = 20,
                 .entrySound = "shutsugen",
                 .registers = true,
                 .healingPass = true,
                 .skip1Check = 12,
                 .kaihuku = 21,
                 .be2 = 28,
                 .skip2Check = 29,
                 .healStep = 38};
  return p;
}

}  // namespace

const GameParams& fixtureParams() {
  // The static reference makes registration happen once, on the first call; later calls return the
  // same row.
  static const GameParams& row = frame::registerGame(fixtureRow());
  return row;
}

// Takes the function, not its result, so the row is built by whichever caller comes first.
frame::RegisterGame regGame(fixtureParams);

const GameParams& healParams() {
  static const GameParams& row = frame::registerGame(healRow());
  return row;
}

frame::RegisterGame regHealGame(healParams);

void showGame(const std::string& cls) {
  auto* root = app::AppRoot::get();
  if (!root) return;
  root->gotoAndStop(app::kRootTitleFrame + 1);  // a root frame that shows no screen
  ClipPtr c = createClip(cls);
  c->setName("vorn");
  // Index 0 puts the game beneath the root's other children. The name is set beforehand because
  // leaveGame finds the clip by it.
  root->addChildAt(c, 0);
  if (Clip* footer = root->child("footer")) footer->gotoAndStop("game");
}

void leaveGame() {
  auto* root = app::AppRoot::get();
  // showGame added this clip by hand, so it is removed by hand before the root moves to the title.
  if (Clip* shown = root->child("vorn")) root->removeChild(*shown);
  root->gotoAndStop("title_gamen");
  if (Clip* footer = root->child("footer")) footer->gotoAndStop("title_gamen");
}

// --- container ---------------------------------------------------------------

namespace {
const Timeline& containerTimeline() {
  static const Timeline t = frame::GameContainer::standardTimeline(fixtureParams());
  return t;
}
}  // namespace

FixtureContainer::FixtureContainer() : GameContainer(fixtureParams(), containerTimeline()) {}

// The counter is never set back, so it covers the container's whole life, while burst returns to
// the 0 that allMaxEnding asks for.
void FixtureContainer::resetGameFlags() {
  ++gameStarts;
  set("burst", 0);
}

RegisterClip<FixtureContainer> regContainer("FXT_CONTAINER");

// --- items ---------------------------------------------------------------------

namespace {

// Item n: its showings (entry first), each with or without a level marker.
const bool kItemsRegistered = [] {
  // The list length decides how far an item rises from start level 1: three showings take item 2
  // to its cap of 4, two take item 3 to 3, and one takes items 1 and 4 to 2.
  registerFixtureItem("FXT_ITEM1", 1, {true});
  registerFixtureItem("FXT_ITEM2", 2, {true, true, true});
  registerFixtureItem("FXT_ITEM3", 3, {true, true});
  registerFixtureItem("FXT_ITEM4", 4, {true});
  return true;
}();

// --- scene ---------------------------------------------------------------------

constexpr int kGattai = 20;
// Also the length of the scene's timeline, so the finale runs from frame 20 to the last frame.
constexpr int kGattaiEnd = 26;

class FixtureScene : public frame::TurnScene {
 public:
  // timeline() has to be static, since it is called before the base class is constructed.
  FixtureScene() : TurnScene(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      // The sequencer and the items span all 26 frames, so they stay on stage during the finale.
      // The sequencer's class name is read from the registered row because fixtureRow does not set
      // it.
      tl.frames(kGattaiEnd).child(fixtureParams().classes.sequencer, "junban", 1, kGattaiEnd);
      for (int i = 1; i <= 4; ++i) {
        // The items stand in a row 110 apart, at x = 60, 170, 280 and 390.
        tl.child("FXT_ITEM" + std::to_string(i), "p" + std::to_string(i), 1, kGattaiEnd,
                 Transform::at(60 + 110 * (i - 1), 240));
      }
      tl.label("gattai", kGattai)
          .at(1, &FixtureScene::onSceneStart)
          .at(kGattaiEnd, &FixtureScene::onFinaleEnd);
      return tl;
    }();
    return t;
  }

 private:
  // Holds the scene on its last frame, logs the finale and hands control to the tray. If no live
  // game or no tray is found, the log entry is still written.
  void onFinaleEnd() {
    stop();
    itemLog().push_back("gattai");
    if (auto* g = frame::liveGame(*this)) {
      if (Clip* tray = g->child("panel")) tray->gotoAndPlay("finish");
    }
  }
};

RegisterClip<FixtureScene> regScene("FXT_SCENE");

// The same game with a healing pass after every turn's steps.
class HealScene : public frame::TurnScene {
 public:
  HealScene() : TurnScene(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      // Two frames are enough without a finale, and the sequencer and items cover both.
      tl.frames(2).child(healParams().classes.sequencer, "junban", 1, 2);
      for (int i = 1; i <= 4; ++i) {
        tl.child("FXT_ITEM" + std::to_string(i), "p" + std::to_string(i), 1, 2);
      }
      tl.at(1, &HealScene::onSceneStart);
      return tl;
    }();
    return t;
  }
};
RegisterClip<HealScene> regHealScene("FXH_SCENE");

// Unlike FixtureContainer it neither counts starts nor sets burst, which its row never reads
// because allMaxEnding is null.
class HealContainer : public frame::GameContainer {
 public:
  HealContainer() : GameContainer(healParams(), timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = frame::GameContainer::standardTimeline(healParams());
    return t;
  }
};
RegisterClip<HealContainer> regHealContainer("FXH_CONTAINER");

}  // namespace

}  // namespace yt::fixture
