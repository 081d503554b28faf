// The per-game parameter table of the order-puzzle template.
//
// How a game uses it: write ONE row, in the game's own folder
// (games/fobrel/fobrel_params.cpp), as a function returning a static
// GameParams, and register the frame pieces for it:
//
//   const frame::GameParams& fobrelParams() {
//     static const frame::GameParams p = [] {
//       frame::GameParams p;
//       p.key = "FOBREL"; p.rootLabel = "fobrel";
//       p.containerClass = "FOBREL_CONTAINER"; p.sceneClass = "FOBREL_SCENE";
//       p.panels = 6; p.caps = {1, 3, 4, 5, 2, 4};
//       p.itemNames = {...}; p.itemColors = {...};
//       p.bgmStage = {28, {{"Lv1", 2, 5}, {"Lv2", 6, 11}, {"OFF", 12, 19}, {"lvl0", 20, 28}}};
//       p.seStage = frame::effectStage({"f_push", "p_push", "p_ok", "shutsugen", ...});
//       p.scene.allMaxEnding = [](frame::GameContainer& g) { ... };
//       return p;
//     }();
//     return p;
//   }
//   static frame::RegisterGame reg(fobrelParams());
//
// RegisterGame registers the game's frame pieces under class names made from
// `key` (pieceClass(p, "PANEL_TRAY") == "FOBREL_PANEL_TRAY") and the game's
// level-up effect under `levelUp.effectClass` ("LEVEL_UP"). The defaults of
// every field are the earlier generation's (FOBREL's) values, so a row names
// only what differs. Hooks are plain std::function fields: empty means "the
// frame's own behaviour". A later game that needs a piece of its own derives
// from the frame class, registers it, and names it in `classes`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/shape.h"
#include "runtime/timeline.h"
#include "runtime/value.h"

namespace yt {
class Clip;
}

namespace yt::frame {

class GameContainer;
class PanelTray;
class PanelButton;
class OrderSequencer;
class TurnScene;

enum class Generation { Earlier, Later };

// One sound on a sound stage: the label's frame plays `sound` (the label
// itself when empty; "OFF" silences), the stage stops at `last`. A stretch
// with an empty label only adds its stop.
struct SoundStretch {
  SoundStretch() = default;
  SoundStretch(std::string l, int f, int la, std::string s = "")
      : label(std::move(l)), first(f), last(la), sound(std::move(s)) {}
  std::string label;
  int first = 2;
  int last = 2;
  std::string sound;  // empty: the label's own sound
};

// Extra code on a frame of a piece's timeline (a hook of a game's row).
struct FrameHook {
  int frame = 0;
  std::function<void(Clip& piece)> fn;
};

// The layout of a sound stage: frame 1 is silent; each stretch holds a label.
struct StageLayout {
  StageLayout() = default;
  StageLayout(int f, std::vector<SoundStretch> s, std::vector<FrameHook> c = {})
      : frames(f), stretches(std::move(s)), code(std::move(c)) {}
  int frames = 1;
  std::vector<SoundStretch> stretches;
  std::vector<FrameHook> code;  // e.g. LISPET's music stage writing now_bgm
};

// Lays out effect labels one after another, three frames each, from frame 3
// (frame 2 is "stay", where an effect stage rests).
StageLayout effectStage(const std::vector<std::string>& labels);

// The container's frames: entry members, game start (label "retry"), resting
// frame, guard frame. The game's clips are built on the frame after the game
// start and live from there through the guard frame.
struct ContainerFrames {
  int entry = 2;
  int start = 3;
  int rest = 7;
  int guard = 8;
};

struct TrayParams {
  int reveal = 5;          // reveals the head of the reveal order
  int loop = 7;            // back to "on" while panels are left
  int ready = 9;           // music, retry on, panels to "on_stay", stop
  int finishLabel = 20;    // "finish"
  int rollCallStart = 32;  // k = 1
  int be = 33;             // "be": pause between two panels of the roll-call
  int rollCall = 38;       // calls panel k, or judges
  bool registers = true;   // registers for stop-all
  bool orderReveal = true;  // holds the order reveal button `junban_saihyouzi`
  // WINTAM: frame 1 listens on `skip_btn` and waits for the opening.
  bool waitsForOpening = false;
  // The verdict after the roll-call; empty: the level-sum rule below.
  std::function<void(PanelTray&, GameContainer&)> verdict;
  int sumBrabooAbove = 15;  // c_all > 15: "braboo"
  int sumBooBelow = 11;     // c_all < 11: "boo"
  // After the verdict, before the retry button blinks (WINTAM's "cong",
  // LISPET's all-MAX celebration).
  std::function<void(PanelTray&, GameContainer&)> afterVerdict;
  std::string retryAtEnd = "tenmetsu";
};

// When the end of the tapped panel's "go" starts the order sequencer.
enum class TurnStart { IfPlacing, Always, Never };

struct PanelParams {
  std::string tapSound = "p_push";
  std::string panelSound = "p_ok";  // end of the reveal and the roll-call
  bool twoDigitOrder = true;         // "01" … "10"; KESTRUM: plain number
  TurnStart turnStart = TurnStart::IfPlacing;
  // "Lvl.MAX" when the level holds "MAX"; SOLBIN: when level >= cap.
  bool maxByCap = false;
  // Extra step of a tap after the other panels are locked, before "go".
  std::function<void(PanelButton&, GameContainer&)> onTap;
};

struct SequencerParams {
  int setK = 2;    // k = 1 ("start" stands on this frame)
  int entry = 7;   // the new item plays "on"
  int wait = 9;    // waiting frame (stop)
  int be = 9;      // "be": where a step waits; frames be..step are the pause
  int step = 18;   // the next earlier item plays on, or the turn ends
  std::string entrySound = "shutsugen";  // empty: none (SOLBIN)
  bool registers = true;
  // WINTAM's second pass: after the steps the sequencer plays "kaihuku" and
  // plays the child `p` of every placed item, the new one included.
  bool healingPass = false;
  int skip1Check = 12;  // skip1 raised: straight on to "skip1" (the step frame)
  int kaihuku = 21;
  int be2 = 28;
  int skip2Check = 29;  // skip2 raised: straight on to "skip2" (the heal step)
  int healStep = 38;
  // When the steps (and the healing pass) are done: return true when the
  // hook has taken the turn over (LISPET's star route plays "hobbit"); false
  // ends the turn with the scene's end().
  std::function<bool(OrderSequencer&, GameContainer&)> afterSteps;
  // Labels and code of the sequencer's own extra frames (LISPET: "hobbit" on
  // 11, frame 24 playing the cloud and returning to frame 1).
  std::vector<std::pair<std::string, int>> extraLabels;
  std::vector<FrameHook> extraCode;
};

// The final check of the last turn.
enum class MaxRule { EqualCap, AtOrAboveCap, None };

struct SceneParams {
  std::string firstEndSound;           // SOLBIN "nyoro_stop": every end, first
  std::string turnEndSound = "p_ok";   // after a turn that is not the last
  MaxRule maxRule = MaxRule::EqualCap;
  bool maxCountsMaxI = true;
  // The all-MAX ending after the final check: true plays the scene from
  // "gattai" (FOBREL: max_i == panel_i and baby_bokan == 0).
  std::function<bool(GameContainer&)> allMaxEnding;
  // After a turn that is not the last (SOLBIN: the kids button on).
  std::function<void(TurnScene&, GameContainer&)> afterTurn;
};

struct LevelUpParams {
  std::string effectClass = "LEVEL_UP";
  int removalFrame = 26;
  bool countsLevelUps = true;  // lvl_count + BGM_change_F (FOBREL, LISPET)
  bool needsM = false;         // only markers named "m…" raise (WINTAM, KESTRUM, SOLBIN)
  bool maxGuard = true;        // a level holding "MAX" stays (not SOLBIN)
  int musicFrom = 6;           // BGM_change_F: lvl_count above musicFrom - 1
  std::string music = "Lv2";
  bool passFirstLetter = false;  // dupli gets the marker's first letter (KESTRUM, SOLBIN)
};

// Class names of the pieces the container and scene place; empty: the
// frame's own class for this game (pieceClass(p, "PANEL_TRAY") …).
struct PieceClasses {
  std::string tray, panel, footer, sequencer, retry, skip, seStage, bgmStage;
};

// A store the container opens at entry, under a member name ("S_iroiro").
struct StoreMember {
  std::string member;
  std::string store;
};
struct StoreDefault {
  std::string member, key;
  Value value;
};

struct GameParams {
  std::string key;             // "FOBREL": prefix of the frame piece classes
  std::string rootLabel;       // "fobrel"
  std::string containerClass;  // "FOBREL_CONTAINER"
  std::string sceneClass;      // "FOBREL_SCENE": the scene `all`
  Generation generation = Generation::Earlier;

  int panels = 6;         // panel_i
  std::vector<int> caps;  // m1max … mNmax
  int startLevel = 1;     // SOLBIN 0
  bool placedIsBool = false;  // SOLBIN: ppp false while available, true once placed

  // Art of the panels: a short caption and a colour per item.
  std::vector<std::string> itemNames;
  std::vector<Color> itemColors;

  int fpsOrg = 17;
  int fpsFff = 60;
  double nowFps = 17;
  Value initialBgm = "lvl0";  // now_bgm at entry; absent in WINTAM and SOLBIN
  std::string firstMusic = "Lv1";  // the tray, at the end of the deal
  std::string retryMusic = "Lv1";  // now_bgm after a retry tap

  ContainerFrames frames;
  TrayParams tray;
  PanelParams panel;
  SequencerParams sequencer;
  SceneParams scene;
  LevelUpParams levelUp;
  PieceClasses classes;

  StageLayout seStage;
  StageLayout bgmStage;

  std::vector<StoreMember> stores;
  std::vector<StoreDefault> storeDefaults;  // shoki_all_F at entry
  bool callsShokiAll = true;  // FOBREL does not call it
};

// The class name of one of the game's frame pieces ("FOBREL_PANEL_TRAY"),
// or the row's override.
std::string pieceClass(const GameParams& p, const std::string& piece);

// Registers the frame pieces of a game (tray, panel button, sequencer,
// footer, retry and fast-forward buttons, sound stages, level-up effect).
struct RegisterGame {
  explicit RegisterGame(const GameParams& p);
};

// The params row of a registered game by its key, or nullptr.
const GameParams* gameParams(const std::string& key);

}  // namespace yt::frame
