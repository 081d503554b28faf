#include "games/marvet/marvet_params.h"

#include "frame/game_container.h"
#include "frame/order_sequencer.h"
#include "frame/panel_button.h"
#include "frame/register_game.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_panel_button.h"
#include "runtime/stage.h"

namespace yt::marvet {

namespace {

// The hidden panel p9 places no item: it calls the digger. It counts as a
// placement but never joins the order the sequencer replays.
void callDigger(frame::PanelButton& panel, frame::GameContainer& game) {
  if (panel.name() != "p9") return;
  auto* g = dynamic_cast<MarvetContainer*>(&game);
  if (!g) return;
  g->hobbit = 1;
  if (!g->junban.empty() && g->junban.back() == "p9") g->junban.pop_back();
}

// Once the digger is there, his programme (the scene's own timeline) takes
// every turn over after the replays and ends it itself.
bool diggersTurn(frame::OrderSequencer& seq, frame::GameContainer& game) {
  auto* g = dynamic_cast<MarvetContainer*>(&game);
  if (!g || g->hobbit != 1) return false;
  seq.gotoAndStop("stay");
  if (Clip* scene = g->child("all")) scene->play();
  return true;
}

// The music stage stops every sound when it passes its frame 4 (the retry's
// "lvl0" stretch), so a retried game starts in silence.
void stopAllSounds(Clip& stageClip) {
  if (marvetGame(stageClip)) stage().stopAllSounds();
}

frame::GameParams marvetRow() {
  std::vector<std::string> names;
  std::vector<Color> colours;
  for (int n = 1; n <= 10; ++n) {
    names.push_back(art::itemCaption(n));
    colours.push_back(art::itemColour(n));
  }
  return {
      .key = "MARVET",
      .rootLabel = "marvet",
      .containerClass = "MARVET_CONTAINER",
      .sceneClass = "MARVET_SCENE",
      .generation = frame::Generation::Later,
      .panels = 10,
      .caps = {5, 5, 2, 4, 9, 7, 6, 2, 6, 3},
      .startLevel = 1,
      .placedIsBool = false,
      .itemNames = names,
      .itemColors = colours,
      .fpsOrg = 17,
      .fpsFff = 60,
      .nowFps = 17,
      .initialBgm = "lvl0",
      .firstMusic = "game_start",
      .retryMusic = "lvl0",
      .frames = {.entry = 2, .start = 8, .rest = 11, .guard = 14},
      .tray = {.reveal = 5,
               .loop = 7,
               .ready = 9,
               .finishLabel = 20,
               .rollCallStart = 32,
               .be = 33,
               .rollCall = 38,
               .registers = false,
               .orderReveal = false,
               .waitsForOpening = false,
               .sumBrabooAbove = 35,
               .sumBooBelow = 20,
               .retryAtEnd = "tenmetsu"},
      .panel = {.tapSound = "p_push",
                .panelSound = "p_over",
                .twoDigitOrder = true,
                .turnStart = frame::TurnStart::Always,
                .maxByCap = false,
                .onTap = callDigger},
      .sequencer = {.setK = 3,
                    .entry = 9,
                    .wait = 11,
                    .be = 11,
                    .step = 12,
                    .entrySound = "shutsugen",
                    .registers = true,
                    .healingPass = false,
                    .afterSteps = diggersTurn},
      // The scene is MARVET's own (its end, max_check and endings).
      .scene = {.turnEndSound = "", .maxRule = frame::MaxRule::EqualCap, .maxCountsMaxI = false},
      .levelUp = {.effectClass = "LEVEL_UP_MARVET",
                  .removalFrame = 26,
                  .countsLevelUps = false,
                  .needsM = false,
                  .maxGuard = true,
                  .musicFrom = 0,
                  .music = "",
                  .passFirstLetter = false},
      // The tray places MARVET's own panels, which carry their item's picture.
      .classes = {.panel = kPicturePanelClass},
      .seStage = frame::effectStage({"f_push", "p_push", "p_over", "shutsugen", "lv_up", "braboo", "boo", "skip"}),
      // Stretches end at frames 1, 5, 20, 25, 31 and 38; frame 4 stops all sounds.
      .bgmStage = {.frames = 38,
                   .stretches = {{"lvl0", 2, 5, ""},
                                 {"game_start", 6, 20, ""},
                                 {"lvl2", 21, 25, ""},
                                 {"lvl3", 26, 31, ""},
                                 {"OFF", 32, 38, ""}},
                   .code = {{4, stopAllSounds}}},
      .stores = {{"S_marvet", "iroiro"}, {"S_medal", "medal"}},
      .storeDefaults = {{"S_marvet", "how_to_shoki", 1}},
      .callsShokiAll = true,
  };
}

}  // namespace

const frame::GameParams& marvetParams() {
  static const frame::GameParams& row = frame::registerGame(marvetRow());
  return row;
}

static frame::RegisterGame reg(marvetParams);

}  // namespace yt::marvet
