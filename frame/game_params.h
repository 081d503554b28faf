// The per-game parameter row of the order-puzzle template: data only.
//
// A game writes ONE row, in its own folder (games/fobrel/fobrel_params.cpp),
// whole, in designated initializers, and registers it (frame/register_game.h):
//
//   frame::GameParams fobrelRow() {
//     return {
//         .key = "FOBREL",
//         .rootLabel = "fobrel",
//         .containerClass = "FOBREL_CONTAINER",
//         .sceneClass = "FOBREL_SCENE",
//         .generation = frame::Generation::Earlier,
//         .panels = 6,
//         .caps = {1, 3, 4, 5, 2, 4},
//         ...
//     };
//   }
//
// Every field has a neutral value (zero, false, empty: "none", "off", "the
// frame's own") or is required; registration refuses a row whose required
// fields are missing. Hooks are plain std::function fields: empty means "the
// frame's own behaviour". A game that needs a piece of its own derives from
// the frame class, registers it, and names it in `classes`.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/shape.h"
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
  std::string label{};
  int first = 0;
  int last = 0;
  std::string sound{};  // empty: the label's own sound
};

// Extra code on a frame of a piece's timeline (a hook of a game's row).
struct FrameHook {
  int frame = 0;
  std::function<void(Clip& piece)> fn{};
};

// The layout of a sound stage: frame 1 is silent; each stretch holds a label.
struct StageLayout {
  int frames = 1;
  std::vector<SoundStretch> stretches{};
  std::vector<FrameHook> code{};  // e.g. LISPET's music stage writing now_bgm
};

// The container's frames: entry members, game start (label "retry"), resting
// frame, guard frame. The game's clips are built on the frame after the game
// start and live from there through the guard frame. Required.
struct ContainerFrames {
  int entry = 0;
  int start = 0;
  int rest = 0;
  int guard = 0;
};

struct TrayParams {
  // Frames of the tray's timeline (required).
  int reveal = 0;         // reveals the head of the reveal order
  int loop = 0;           // back to "on" while panels are left
  int ready = 0;          // music, retry on, panels to "on_stay", stop
  int finishLabel = 0;    // "finish"
  int rollCallStart = 0;  // k = 1
  int be = 0;             // "be": pause between two panels of the roll-call
  int rollCall = 0;       // calls panel k, or judges
  bool registers = false;    // registers for stop-all
  bool orderReveal = false;  // holds the order reveal button `junban_saihyouzi`
  // WINTAM: frame 1 listens on `skip_btn` and waits for the opening.
  bool waitsForOpening = false;
  // The verdict after the roll-call; empty: the level-sum rule below.
  std::function<void(PanelTray&, GameContainer&)> verdict{};
  int sumBrabooAbove = 0;  // level sum above this: "braboo"
  int sumBooBelow = 0;     // level sum below this: "boo"
  // After the verdict, before the retry button blinks (WINTAM's "cong",
  // LISPET's all-MAX celebration).
  std::function<void(PanelTray&, GameContainer&)> afterVerdict{};
  std::string retryAtEnd{};  // the retry button's label at the end; empty: none
};

// When the end of the tapped panel's "go" starts the order sequencer.
enum class TurnStart { IfPlacing, Always, Never };

struct PanelParams {
  std::string tapSound{};     // empty: none
  std::string panelSound{};   // end of the reveal and the roll-call; empty: none
  bool twoDigitOrder = false;  // "01" … "10"; false: a plain number (KESTRUM)
  TurnStart turnStart = TurnStart::Never;
  // "Lvl.MAX" when the level holds "MAX"; SOLBIN: when level >= cap.
  bool maxByCap = false;
  // Extra step of a tap after the other panels are locked, before "go".
  std::function<void(PanelButton&, GameContainer&)> onTap{};
};

struct SequencerParams {
  // Frames of the sequencer's timeline (required).
  int setK = 0;    // k = 1 ("start" stands on this frame)
  int entry = 0;   // the new item plays "on"
  int wait = 0;    // waiting frame (stop)
  int be = 0;      // "be": where a step waits; frames be..step are the pause
  int step = 0;    // the next earlier item plays on, or the turn ends
  std::string entrySound{};  // empty: none (SOLBIN)
  bool registers = false;
  // WINTAM's second pass: after the steps the sequencer plays "kaihuku" and
  // plays the child `p` of every placed item, the new one included. Its
  // frames are required when it is on.
  bool healingPass = false;
  int skip1Check = 0;  // skip1 raised: straight on to "skip1" (the step frame)
  int kaihuku = 0;
  int be2 = 0;
  int skip2Check = 0;  // skip2 raised: straight on to "skip2" (the heal step)
  int healStep = 0;
  // When the steps (and the healing pass) are done: return true when the
  // hook has taken the turn over (LISPET's star route plays "hobbit"); false
  // ends the turn with the scene's end().
  std::function<bool(OrderSequencer&, GameContainer&)> afterSteps{};
  // Labels and code of the sequencer's own extra frames (LISPET: "hobbit" on
  // 11, frame 24 playing the cloud and returning to frame 1).
  std::vector<std::pair<std::string, int>> extraLabels{};
  std::vector<FrameHook> extraCode{};
};

// The final check of the last turn.
enum class MaxRule { None, EqualCap, AtOrAboveCap };

struct SceneParams {
  std::string firstEndSound{};  // SOLBIN "nyoro_stop": every end, first
  std::string turnEndSound{};   // after a turn that is not the last; empty: none
  MaxRule maxRule = MaxRule::None;
  bool maxCountsMaxI = false;
  // The all-MAX ending after the final check: true plays the scene from
  // "gattai" (FOBREL: max_i == panel_i and baby_bokan == 0).
  std::function<bool(GameContainer&)> allMaxEnding{};
  // After a turn that is not the last (SOLBIN: the kids button on).
  std::function<void(TurnScene&, GameContainer&)> afterTurn{};
};

struct LevelUpParams {
  std::string effectClass{};       // required: the game's own effect class
  int removalFrame = 0;          // required
  bool countsLevelUps = false;   // lvl_count + BGM_change_F (FOBREL, LISPET)
  bool needsM = false;           // only markers named "m…" raise (WINTAM, KESTRUM, SOLBIN)
  bool maxGuard = false;         // a level holding "MAX" stays (not SOLBIN)
  int musicFrom = 0;             // BGM_change_F: lvl_count above musicFrom - 1
  std::string music{};             // the piece BGM_change_F sends
  bool passFirstLetter = false;  // dupli gets the marker's first letter (KESTRUM, SOLBIN)
};

// Class names of the pieces the container and scene place. Empty: the
// frame's own class for this game (key + "_PANEL_TRAY" …); registration
// fills every field in, so the pieces read them as they stand.
struct PieceClasses {
  std::string tray{}, panel{}, footer{}, sequencer{}, retry{}, skip{}, seStage{}, bgmStage{};
};

// A store the container opens at entry, under a member name ("S_iroiro").
struct StoreMember {
  std::string member{};
  std::string store{};
};
struct StoreDefault {
  std::string member{}, key{};
  Value value{};
};

struct GameParams {
  // Required: the prefix of the frame piece classes, the root label, the
  // container's and the scene's class.
  std::string key{};             // "FOBREL"
  std::string rootLabel{};       // "fobrel"
  std::string containerClass{};  // "FOBREL_CONTAINER"
  std::string sceneClass{};      // "FOBREL_SCENE": the scene `all`
  Generation generation = Generation::Earlier;

  int panels = 0;         // panel_i (required)
  std::vector<int> caps{};  // m1max … mNmax, one per panel (required)
  int startLevel = 0;     // m1 … mN at every game start
  bool placedIsBool = false;  // SOLBIN: ppp false while available, true once placed

  // Art of the panels: a short caption and a colour per item.
  std::vector<std::string> itemNames{};
  std::vector<Color> itemColors{};

  int fpsOrg = 0;  // required
  int fpsFff = 0;  // required
  double nowFps = 0;  // required
  Value initialBgm{};         // now_bgm at entry; absent: none
  std::string firstMusic{};   // the tray, at the end of the deal
  std::string retryMusic{};   // now_bgm after a retry tap

  ContainerFrames frames{};
  TrayParams tray{};
  PanelParams panel{};
  SequencerParams sequencer{};
  SceneParams scene{};
  LevelUpParams levelUp{};
  PieceClasses classes{};

  StageLayout seStage{};
  StageLayout bgmStage{};

  std::vector<StoreMember> stores{};
  std::vector<StoreDefault> storeDefaults{};  // shoki_all_F at entry
  bool callsShokiAll = false;  // FOBREL does not call it
};

}  // namespace yt::frame
