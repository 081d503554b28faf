// The per-game parameter row of the order-puzzle template: data only.
//
// A game writes ONE row, in its own folder (games/fobrel/fobrel_params.cpp),
// whole, in designated initializers, and registers it (frame/register_game.h):
//
//   frame::GameParams fobrelRow() {
//     const app::GameEntry& game = app::gameEntry("fobrel");  // the pack's row
//     return {
//         .key = game.name,
//         .rootLabel = game.label,
//         .containerClass = game.container,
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
//
// The later generation (generation = Later) restarts a game behind its
// curtain (curtain.h), sets the caps at every game start and usually has a
// how-to button (`howTo`). What else a later or a particular game does
// differently is a field of its own below: a tray that waits for an intro
// or ends in a cheer or a hand-over (`tray.waitsForIntro`, `tray.end`), a
// helper panel (`panel.helperPanel`), a drop (`panel.dropsItem`), a boss's
// turn after the steps (`sequencer.closingClip`), a footer with the game's
// own buttons (`footer`), music stages that stop all sounds on given frames
// (`bgmStage.stopsAllSoundsAt`).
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
  // Frames on which the stage, reaching them, stops every sound playing
  // (effects included).
  std::vector<int> stopsAllSoundsAt{};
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

// What follows the tray's roll-call.
enum class TrayEnd {
  // The verdict, `afterVerdict`, the retry button to `retryAtEnd`, game_owari.
  Verdict,
  // No verdict: frame 47 plays the cheer `vorn.maku.cong` when every panel
  // showed MAX (the cheer plays the tray on); frame 48 sets game_owari,
  // plays the results `vorn.maku.tokei` and sends the retry button "off".
  CheerThenResults,
  // No verdict: game_owari; frame 67 plays the scene's arrow
  // `vorn.all.yazirushi` (it plays the tray on); frame 68 plays the hero
  // `vorn.all.player` and offers fast-forward.
  HandOverToScene,
};

struct TrayParams {
  // Frames of the tray's timeline (required).
  int reveal = 0;            // reveals the head of the reveal order
  int loop = 0;              // back to "on" while panels are left
  int ready = 0;             // music, retry on, panels to "on_stay", stop
  int finishLabel = 0;       // "finish"
  int rollCallStart = 0;     // k = 1
  int be = 0;                // "be": pause between two panels of the roll-call
  int rollCall = 0;          // calls panel k, or judges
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
  // Frame 1 waits while `vorn.yazirushi_zumi_tsuujou` is false (the first
  // deal of a visit waits for the game's intro); "retry" on frame 2 sets it
  // and deals; the ready frame sends the intro arrow `vorn.yazirushi` to
  // "off" while `vorn.yazirushi_on` is true.
  bool waitsForIntro = false;
  // What follows the roll-call.
  TrayEnd end = TrayEnd::Verdict;
};

// When the end of the tapped panel's "go" starts the order sequencer.
enum class TurnStart { IfPlacing, Always, Never };

struct PanelParams {
  std::string tapSound{};      // empty: none
  std::string panelSound{};    // end of the reveal and the roll-call; empty: none
  bool twoDigitOrder = false;  // "01" … "10"; false: a plain number (KESTRUM)
  TurnStart turnStart = TurnStart::Never;
  // "Lvl.MAX" when the level holds "MAX"; SOLBIN: when level >= cap.
  bool maxByCap = false;
  // Extra step of a tap after the other panels are locked, before "go".
  std::function<void(PanelButton&, GameContainer&)> onTap{};
  // Frame 44 of "go" plays the drop clip `vorn.touka` from the label named
  // like the panel: the item drops into the scene.
  bool dropsItem = false;
  // The panel that calls a helper instead of placing an item (0: none): its
  // tap counts as a placement but keeps it out of `junban` and sets
  // `vorn.hobbit` to 1; from then on the sequencer ends every turn by
  // playing the scene on, which ends the turn itself.
  int helperPanel = 0;
};

struct SequencerParams {
  // Frames of the sequencer's timeline (required).
  int setK = 0;              // k = 1 ("start" stands on this frame)
  int entry = 0;             // the new item plays "on"
  int wait = 0;              // waiting frame (stop)
  int be = 0;                // "be": where a step waits; frames be..step are the pause
  int step = 0;              // the next earlier item plays on, or the turn ends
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
  // A second frame carrying the step's code (0: none): with "be" before it,
  // the frames from "be" to it are the pause between two reactions.
  int secondStep = 0;
  // When the steps are done the sequencer plays on to `closingFrame`, where
  // the scene's child `closingClip` (a dotted path) plays and ends the turn
  // itself, and the sequencer rests at "stay". Empty: the scene's end().
  std::string closingClip{};
  int closingFrame = 0;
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
  std::string effectClass{};     // required: the game's own effect class
  int removalFrame = 0;          // required
  bool countsLevelUps = false;   // lvl_count + BGM_change_F (FOBREL, LISPET)
  bool needsM = false;           // only markers named "m…" raise (WINTAM, KESTRUM, SOLBIN)
  bool maxGuard = false;         // a level holding "MAX" stays (not SOLBIN)
  int musicFrom = 0;             // BGM_change_F: lvl_count above musicFrom - 1
  std::string music{};           // the piece BGM_change_F sends
  bool passFirstLetter = false;  // dupli gets the marker's first letter (KESTRUM, SOLBIN)
};

// Class names of the pieces the container and scene place. Empty: the
// frame's own class for this game (key + "_PANEL_TRAY" …); registration
// fills every field in, so the pieces read them as they stand.
struct PieceClasses {
  std::string tray{}, panel{}, footer{}, sequencer{}, retry{}, skip{}, seStage{}, bgmStage{};
  // The container child `maku`: the later generation's curtain (filled in),
  // or an earlier game's own holder of its end clips; empty: none.
  std::string maku{};
  std::string howTo{};  // `f_how_to`, filled in when the row has `howTo`
};

// The how-to button `f_how_to` and its first-visit flag "how_to_shoki".
struct HowToParams {
  std::string store{};  // member holding the flag's store ("S_iroiro"); empty: no button
  Value shown{};        // the flag once the first showing is done (0, true)
  // At the first deal of a first visit the tray opens the sheet itself
  // ("on_push"); false: it only makes the button usable ("on").
  bool trayOpensSheet = false;
  std::string sheetClass{};  // the how-to sheet `ppp`
};

// A button of the game's own in the game footer, at x, y in the footer.
struct FooterButton {
  std::string cls{};
  std::string name{};
  double x = 0;
  double y = 0;
};

struct FooterParams {
  std::vector<FooterButton> buttons{};  // the game's own buttons
  // The fast-forward button keeps `vorn.skip_on` (true only at "on_push")
  // and, when fast-forward starts, also plays `skipSound`.
  bool skipOnFlag = false;
  std::string skipSound{};
  // A clip of the game's own shown in the fast-forward button while it
  // runs (at "on_push"), as `cue`.
  std::string skipCue{};
  // The later generation's retry sends the sequencer `vorn.all.junban` to
  // "stay" and stops it.
  bool retryRestsSequencer = false;
};

// The later generation's curtain.
struct CurtainParams {
  // On restarting, the new tray plays from "retry" and the curtain rests at
  // "stay"; false: the curtain plays on and opens again.
  bool restartsTray = false;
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

  int panels = 0;             // panel_i (required)
  std::vector<int> caps{};    // m1max … mNmax, one per panel (required)
  int startLevel = 0;         // m1 … mN at every game start
  bool placedIsBool = false;  // SOLBIN: ppp false while available, true once placed

  // Art of the panels: a short caption and a colour per item.
  std::vector<std::string> itemNames{};
  std::vector<Color> itemColors{};

  int fpsOrg = 0;            // required
  int fpsFff = 0;            // required
  double nowFps = 0;         // required
  Value initialBgm{};        // now_bgm at entry; absent: none
  std::string firstMusic{};  // the tray, at the end of the deal
  std::string retryMusic{};  // now_bgm after a retry tap

  ContainerFrames frames{};
  TrayParams tray{};
  PanelParams panel{};
  SequencerParams sequencer{};
  SceneParams scene{};
  LevelUpParams levelUp{};
  FooterParams footer{};
  HowToParams howTo{};
  CurtainParams curtain{};
  PieceClasses classes{};

  StageLayout seStage{};
  StageLayout bgmStage{};

  std::vector<StoreMember> stores{};
  std::vector<StoreDefault> storeDefaults{};  // shoki_all_F at entry
  bool callsShokiAll = false;                 // FOBREL does not call it
};

}  // namespace yt::frame
