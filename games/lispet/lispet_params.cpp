#include "games/lispet/lispet_params.h"

#include "app/games.h"
#include "frame/game_container.h"
#include "frame/live_game.h"
#include "frame/order_sequencer.h"
#include "frame/panel_tray.h"
#include "frame/register_game.h"
#include "games/lispet/lispet_art.h"
#include "games/lispet/lispet_container.h"
#include "games/lispet/lispet_panel_button.h"

namespace yt::lispet {

namespace {

// The star route: when the last reaction of a turn is done, the star is out
// and the cloud has finished snowing, the sequencer plays its "hobbit"
// section instead of ending the turn; item p4 ends that turn later. Once
// per game.
bool takeStarRoute(frame::OrderSequencer& seq, frame::GameContainer& game) {
  auto* g = dynamic_cast<LispetContainer*>(&game);
  if (!g || g->star != 1 || g->starGet_ok != 1 || g->starGet != 0) return false;
  g->starGet = 1;
  seq.gotoAndPlay("hobbit");
  return true;
}

// The end of the "hobbit" section: the cloud fetches the star, and the
// sequencer goes back to its first frame, which rests it at "stay".
void sendCloudForStar(Clip& seq) {
  LispetContainer* g = lispetGame(seq);
  if (!g) return;
  if (Clip* cloud = g->find("all.kintoun")) cloud->gotoAndPlay("starGet");
  seq.gotoAndPlay(1);
}

void celebrateAllMax(frame::PanelTray&, frame::GameContainer& g) {
  if (g.max_i < g.panel_i) return;
  if (Clip* allMax = g.child("allMax")) allMax->gotoAndPlay("on");
}

// The music stage writes the piece it has reached into now_bgm.
frame::FrameHook writesNowBgm(int frame, const char* label) {
  return {frame, [label](Clip& stage) {
            if (auto* g = frame::liveGame<frame::GameContainer>(stage)) g->now_bgm = label;
          }};
}

// The effect stage's 22 stretches. LISPET plays eight labels; the stretches
// after them hold no label.
frame::StageLayout effectStretches() {
  static const int ends[] = {13,  18,  23,  29,  38,  50,  56,  63,  81,  109, 117,
                             124, 133, 147, 153, 161, 168, 176, 184, 194, 205, 214};
  static const char* const labels[] = {"f_push", "p_push",  "p_ok", "shutsugen",
                                       "lv_up",  "tsukamu", "boo",  "braboo"};
  frame::StageLayout s;
  int first = 3;  // frame 2 is "stay"
  int i = 0;
  for (int last : ends) {
    std::string label = i < 8 ? labels[i] : "";
    s.stretches.push_back({label, first, last, ""});
    first = last + 1;
    ++i;
  }
  s.frames = 214;
  return s;
}

frame::GameParams lispetRow() {
  // The pack names the game, its label and its container (app/games.cpp).
  const app::GameEntry& game = app::gameEntry("lispet");
  std::vector<std::string> names;
  std::vector<Color> colours;
  for (int n = 1; n <= 6; ++n) {
    names.push_back(art::itemCaption(n));
    colours.push_back(art::itemColour(n));
  }
  return {
      .key = game.name,
      .rootLabel = game.label,
      .containerClass = game.container,
      .sceneClass = "LISPET_SCENE",
      .generation = frame::Generation::Earlier,
      .panels = 6,
      .caps = {4, 4, 6, 3, 2, 2},
      .startLevel = 1,
      .placedIsBool = false,
      .itemNames = names,
      .itemColors = colours,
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
               .afterVerdict = celebrateAllMax,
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
                    .step = 10,
                    .entrySound = "shutsugen",
                    .registers = true,
                    .healingPass = false,
                    .afterSteps = takeStarRoute,
                    .extraLabels = {{"hobbit", 11}},
                    .extraCode = {{24, sendCloudForStar}}},
      .scene = {.turnEndSound = "p_ok", .maxRule = frame::MaxRule::EqualCap, .maxCountsMaxI = true},
      .levelUp = {.effectClass = "LEVEL_UP_LISPET",
                  .removalFrame = 26,
                  .countsLevelUps = true,
                  .needsM = false,
                  .maxGuard = true,
                  .musicFrom = 6,
                  .music = "Lv2",
                  .passFirstLetter = false},
      // The tray places LISPET's own panels, which carry their item's picture.
      .classes = {.panel = kPicturePanelClass},
      .seStage = effectStretches(),
      // Stretches end at frames 1, 5, 11 and 28; "OFF" is the silent first frame.
      .bgmStage = {.frames = 28,
                   .stretches = {{"OFF", 1, 1, ""},
                                 {"Lv1", 2, 5, ""},
                                 {"Lv2", 6, 11, ""},
                                 {"lvl0", 12, 28, ""}},
                   .code = {writesNowBgm(4, "Lv1"), writesNowBgm(10, "Lv2")}},
      .stores = {{"S_iroiro", "iroiro"}},
      .storeDefaults = {{"S_iroiro", "se_on", true},
                        {"S_iroiro", "bgm_on", true},
                        {"S_iroiro", "how_to_shoki", false},
                        {"S_iroiro", "score_i", 0},
                        {"S_iroiro", "cong_lvl", 0}},
      .callsShokiAll = true,
  };
}

}  // namespace

const frame::GameParams& lispetParams() {
  static const frame::GameParams& row = frame::registerGame(lispetRow());
  return row;
}

static frame::RegisterGame reg(lispetParams);

}  // namespace yt::lispet
