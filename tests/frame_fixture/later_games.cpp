/*
 * Defines three small games, each as a row of parameters, a container, a turn scene and the clips
 * peculiar to it, and registers them through static objects at program start. A row function
 * registers its game on the first call and returns the same row afterwards, so containers,
 * timelines and the exported accessors may ask for it in any order. The container takes its
 * timeline from the row; the scene places the order sequencer and the items, whose ends pass the
 * turn along. Clips reach each other through the live game and do nothing to it when there is
 * none.
 */
#include "tests/frame_fixture/later_games.h"

#include "frame/frame.h"
#include "runtime/library.h"
#include "runtime/store.h"

namespace yt::fixture {

namespace {

using frame::GameContainer;
using frame::GameParams;

// A clip that rests at frame 1 and shows a labelled box: the look of the
// stand-ins that only have to be there (a sheet, a medal button).
class PlainBox : public Clip {
 public:
  // The caption's y is h / 2 - 8, near mid-height: 14 for the 44-high button, 192 for the 400-high
  // sheet.
  PlainBox(double w, double h, const std::string& caption) {
    setShapes({Shape::roundRect({0, 0, w, h}, 6, rgb(0xf4efe2), rgb(0x2b2b3a), 2)});
    auto t = frame::layout::makeText("label", 0, h / 2 - 8, w, 14, rgb(0x2b2b3a), true);
    t->setText(caption);
    addChild(t);
  }
};

// The size is part of the type because RegisterClip is given a type and a class name and no
// constructor arguments.
template <int W, int H>
struct Box : PlainBox {
  Box() : PlainBox(W, H, "") {}
};
// The MARVET-like and KESTRUM-like rows both name this class as their how-to sheet.
RegisterClip<Box<420, 400>> regSheet("FXL_HOWTO_SHEET");
RegisterClip<Box<40, 44>> regSmallButton("FXL_SMALL_BUTTON");

// Clips whose labels are states and nothing more ("on", "off", ...).
Timeline statesTimeline(std::initializer_list<const char*> states) {
  // States take one frame each in list order, so {"on", "off", "tenmetsu"} lands on frames 1, 2
  // and 3. The stop on every frame keeps a clip sent there with gotoAndPlay from running into the
  // next state.
  Timeline t;
  int f = 1;
  for (const char* s : states) {
    t.label(s, f).stop(f);
    ++f;
  }
  return t;
}

// Null when the clip has no live game, for instance after a retry has replaced it; callers must
// test the result before using it.
GameContainer* game(const Clip& c) { return frame::liveGame(c); }

// --- MARVET-like -----------------------------------------------------------------

const GameParams& marvetRow();

// The fast-forward button's cue: every pass of its frame 11 plays "skip".
class SkipCue : public Clip {
 public:
  SkipCue() : Clip(timeline()) {}
  static const Timeline& timeline() {
    // No frame of the twelve has a stop, so the cue loops for as long as it exists. Without a live
    // game it stops itself at frame 11 instead of looping on silently.
    static const Timeline t = Timeline().frames(12).code(11, [](Clip& c) {
      if (GameContainer* g = game(c)) {
        g->se_F("skip");
      } else {
        c.stop();
      }
    });
    return t;
  }
};
RegisterClip<SkipCue> regCue("FXM_SKIP_CUE");

class MarvetLikeScene : public frame::TurnScene {
 public:
  MarvetLikeScene() : TurnScene(timeline()) {}
  static const Timeline& timeline() {
    // The sequencer and the items span all 20 frames, so the jumps to "on" and "clear" keep the
    // same clips and whatever state they hold.
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(20).child("FXM_ORDER_SEQUENCER", "junban", 1, 20);
      for (int i = 1; i <= 10; ++i) {
        tl.child("FXM_ITEM" + std::to_string(i), "p" + std::to_string(i), 1, 20);
      }
      // Item 9 sends the scene to "on" (3). It pauses on 9 while earlier items replay, and the
      // next play reaches 11, where the turn ends. "clear" on 15 lies beyond that path and is
      // entered by onLastTurn.
      tl.at(1, &MarvetLikeScene::onSceneStart)
          .label("on", 3)
          .at(9, &MarvetLikeScene::onEntranceEnd)
          .at(11, &MarvetLikeScene::onDig)
          .label("clear", 15)
          .stop(15);
      return tl;
    }();
    return t;
  }

 protected:
  void onLastTurn(GameContainer& g) override {
    // While `clear` is anything but 1 the frame's usual ending runs. At 1 the base is not called,
    // so neither its final level check nor the tray's "finish" happens and the scene's own ending
    // takes over.
    if (g.get("clear") != Value(1)) {
      TurnScene::onLastTurn(g);
      return;
    }
    g.set("cong_chu", 1);
    gotoAndPlay("clear");
  }

 private:
  // The helper's entrance ends: the earlier items replay.
  void onEntranceEnd() {
    // Without the stop the scene would run into frame 11 and end the turn before the earlier items
    // had replayed.
    stop();
    frame::handOn(*this);
  }
  // The helper's turn: he digs, ends the turn and waits on the frame before.
  void onDig() {
    if (!game(*this)) return;
    itemLog().push_back("dig");
    // The scene ends the turn itself here. Stepping back to frame 10 means that one more play
    // crosses frame 11 again, which gives one "dig" for each later turn.
    end();
    prevFrame();
  }
};
RegisterClip<MarvetLikeScene> regMScene("FXM_SCENE");

class MarvetLikeContainer : public GameContainer {
 public:
  // The static functions may be called before the object exists; marvetRow() registers the row if
  // nothing has asked for it yet.
  MarvetLikeContainer() : GameContainer(marvetRow(), timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = GameContainer::standardTimeline(marvetRow());
    return t;
  }

 protected:
  // `early` is read by item 3 and `clear` by the scene's last turn, so a test sets them after the
  // game has started. Zeroing them here keeps a retry from taking over the old game's endings.
  void resetGameFlags() override {
    set("hobbit", 0);
    set("early", 0);
    set("clear", 0);
    set("cong_chu", 0);
  }
};
RegisterClip<MarvetLikeContainer> regMContainer("FXM_CONTAINER");

// The bool exists so that its initialiser runs at program start; the item classes must be
// registered before a scene places them by name.
const bool kMarvetItems = [] {
  for (int i = 1; i <= 10; ++i) {
    std::string cls = "FXM_ITEM" + std::to_string(i);
    if (i == 9) {
      // The helper's item: its entry plays the scene's entrance.
      registerFixtureItem(cls, 9, {false}, [](Clip& item, int) {
        // The item's parent is the scene that placed it. Returning true keeps the item from
        // handing the turn on; the scene does that on its frame 9, once the entrance is over. Its
        // single showing has no level marker, so the helper's level does not rise.
        if (Clip* scene = item.parent()) scene->gotoAndPlay("on");
        return true;
      });
    } else if (i == 3) {
      // Its step ends the game early while `early` is 1; the turn goes on.
      registerFixtureItem(cls, 3, {true, true}, [](Clip& item, int showing) {
        // Showing 1 is the item's first step, so its entry cannot end the game. Returning false
        // lets the item hand the turn on as usual: the tray is already finishing while the turn
        // still runs to its end.
        GameContainer* g = game(item);
        if (g && showing == 1 && g->get("early") == Value(1)) {
          g->all()->max_check();
          g->child("panel")->gotoAndPlay("finish");
        }
        return false;
      });
    } else {
      // Two showings with a marker each: an item that starts at level 1 stands at 2 after its
      // entry and at 3 after its step.
      registerFixtureItem(cls, i, {true, true});
    }
  }
  return true;
}();

// The designated initialisers must follow the order in which GameParams declares its fields; a
// field left out keeps its default. `caps` needs one entry per panel, ten here, and helperPanel
// must name the item registered with the helper's hook.
GameParams marvetRowData() {
  // The verdict limits are exclusive: a sum of 36 is "braboo", 35 and 20 are silent, 19 is "boo".
  // The music stretches cover frames 1 to 38 without a gap, and the stop-all on 4 lies inside
  // "lvl0", so it comes two frames after that music starts on 2.
  return {
      .key = "FXM",
      .rootLabel = "fxm",
      .containerClass = "FXM_CONTAINER",
      .sceneClass = "FXM_SCENE",
      .generation = frame::Generation::Later,
      .panels = 10,
      .caps = {5, 5, 2, 4, 9, 7, 6, 2, 6, 3},
      .startLevel = 1,
      .placedIsBool = false,
      .fpsOrg = 17,
      .fpsFff = 60,
      .nowFps = 17,
      .initialBgm = "lvl0",
      .firstMusic = "game_start",
      .retryMusic = "lvl0",
      .frames = {.entry = 2, .start = 8, .rest = 11, .guard = 14},
      .tray = {.reveal = 5,
               .loop = 7,
               .ready = 7,  // in the loop's last pass
               .finishLabel = 20,
               .rollCallStart = 32,
               .be = 33,
               .rollCall = 38,
               .registers = false,
               .orderReveal = false,
               .sumBrabooAbove = 35,
               .sumBooBelow = 20,
               .retryAtEnd = "tenmetsu",
               .end = frame::TrayEnd::Verdict},
      .panel = {.tapSound = "p_push",
                .panelSound = "p_over",
                .twoDigitOrder = true,
                .turnStart = frame::TurnStart::Always,
                .helperPanel = 9},
      .sequencer = {.setK = 3,
                    .entry = 9,
                    .wait = 11,
                    .be = 13,
                    .step = 12,
                    .entrySound = "shutsugen",
                    .registers = true,
                    .secondStep = 20},
      .scene = {.firstEndSound = "p_over",
                .maxRule = frame::MaxRule::EqualCap,
                .maxCountsMaxI = false},
      .levelUp = {.effectClass = "LEVEL_UP_FXM", .removalFrame = 26, .maxGuard = true},
      .footer = {.buttons = {{"FXL_SMALL_BUTTON", "f_medal", 206, 6},
                             {"FXL_SMALL_BUTTON", "sonota", 252, 6}},
                 .skipCue = "FXM_SKIP_CUE",
                 .retryRestsSequencer = true},
      .howTo = {.store = "S_marvet",
                .shown = 0,
                .trayOpensSheet = true,
                .sheetClass = "FXL_HOWTO_SHEET"},
      .curtain = {.restartsTray = false},
      .seStage = frame::effectStage(
          {"f_push", "p_push", "p_over", "shutsugen", "lv_up", "braboo", "boo", "skip"}),
      .bgmStage = {.frames = 38,
                   .stretches = {{"OFF", 1, 1, ""},
                                 {"lvl0", 2, 5, ""},
                                 {"game_start", 6, 20, ""},
                                 {"lvl2", 21, 25, ""},
                                 {"lvl3", 26, 31, ""},
                                 {"", 32, 38, ""}},
                   .stopsAllSoundsAt = {4}},
      .stores = {{"S_marvet", "iroiro"}},
      .storeDefaults = {{"S_marvet", "how_to_shoki", 1}},
      .callsShokiAll = true,
  };
}

const GameParams& marvetRow() {
  // The local static registers the row once, on whichever call comes first, even while other
  // static objects are still being built. Later calls return the same reference.
  static const GameParams& row = frame::registerGame(marvetRowData());
  return row;
}
// The function itself is passed, not its result, so this line does not depend on the row having
// been built.
frame::RegisterGame regMarvet(marvetRow);

// --- KESTRUM-like ----------------------------------------------------------------

const GameParams& kestrumRow();

// The intro arrow: starts the visit's first deal.
class IntroArrow : public Clip {
 public:
  IntroArrow() : Clip(timeline()) {}
  static const Timeline& timeline() {
    // Frame 1 either skips the arrow or lets it run to 20, where it stops. Frame 25 is reached
    // when something sends the clip to "off", and leads on to the empty end state "gone".
    static const Timeline t = Timeline()
                                  .frames(30)
                                  .at(1, &IntroArrow::onFirstFrame)
                                  .at(20, &IntroArrow::onInnerArrowEnd)
                                  .label("off", 25)
                                  .at(25, &IntroArrow::onOff)
                                  .label("gone", 30)
                                  .stop(30);
    return t;
  }

 private:
  void onFirstFrame() {
    GameContainer* g = game(*this);
    if (!g) return;
    Store* s = g->store("S_kestrum");
    // A missing store counts as a story not yet seen; a cong_lvl of 1 or more counts as seen.
    bool seenStory = s && s->get("cong_lvl").toNumber() >= 1;
    // Either sign is enough to deal at once: the flag held by this container or the level kept in
    // the store. The arrow then goes straight to "gone" and never raises yazirushi_on.
    if (g->get("yazirushi_zumi_tsuujou") == Value(true) || seenStory) {
      g->child("panel")->gotoAndPlay("retry");
      gotoAndStop("gone");
      return;
    }
    // Stays true until the clip is sent to "off"; onOff clears it.
    g->set("yazirushi_on", true);
  }
  void onInnerArrowEnd() {
    // The arrow waits here while the cards are dealt; without the stop it would run into "off" by
    // itself.
    stop();
    if (GameContainer* g = game(*this)) g->child("panel")->gotoAndPlay("retry");
  }
  void onOff() {
    // The flag is cleared before the clip leaves this frame, and the stop on "gone" keeps the
    // arrow from starting over.
    if (GameContainer* g = game(*this)) g->set("yazirushi_on", false);
    gotoAndStop("gone");
  }
};
RegisterClip<IntroArrow> regArrow("FXK_INTRO_ARROW");

// The drop: one label per panel; at its landing the marker starts the turn.
class Drop : public Clip {
 public:
  Drop() : Clip(timeline()) {}
  static const Timeline& timeline() {
    // Four frames per panel: p1 takes 2 to 5, p2 6 to 9, p3 10 to 13 and p4 14 to 17, with the
    // landing on the last frame of each stretch.
    static const Timeline t = [] {
      Timeline tl;
      tl.label("stay", 1).stop(1);
      for (int i = 1; i <= 4; ++i) {
        int first = 2 + (i - 1) * 4;
        tl.label("p" + std::to_string(i), first).at(first + 3, &Drop::onLanding);
      }
      return tl;
    }();
    return t;
  }

 private:
  void onLanding() {
    // Resting first keeps the playhead from running into the next panel's stretch, which would
    // give a second landing.
    gotoAndStop("stay");
    // The path needs this game's scene: `all` holds the world clip `boss`, which holds the marker
    // `vorn`. The result is used without a test.
    if (GameContainer* g = game(*this)) g->find("all.boss.vorn")->gotoAndPlay("on");
  }
};
RegisterClip<Drop> regDrop("FXK_DROP");

class LandingMarker : public Clip {
 public:
  LandingMarker() : Clip(timeline()) {}
  static const Timeline& timeline() {
    // The landing sound comes on frame 2 and the turn starts on frame 4, so "chakuchi" is heard
    // before the entry sound.
    static const Timeline t = Timeline()
                                  .label("stay", 1)
                                  .stop(1)
                                  .label("on", 2)
                                  .at(2, &LandingMarker::onLanded)
                                  .at(4, &LandingMarker::onDone);
    return t;
  }

 private:
  void onLanded() {
    if (GameContainer* g = game(*this)) g->se_F("chakuchi");
  }
  void onDone() {
    GameContainer* g = game(*this);
    gotoAndStop("stay");
    // In this game the tap does not start the turn; this call does. With boss_turn at anything but
    // 0 the marker just returns to rest and the sequencer stays where it is.
    if (g && g->get("boss_turn") == Value(0)) g->find("all.junban")->gotoAndPlay("start");
  }
};
RegisterClip<LandingMarker> regLanding("FXK_LANDING");

// The boss: played on after the last step, it ends the turn once.
class Boss : public Clip {
 public:
  Boss() : Clip(timeline()) {}
  static const Timeline& timeline() {
    // Rests on frame 1 until the sequencer plays it as the row's closing clip, `boss.boss`, then
    // takes until frame 6 to end the turn.
    static const Timeline t = Timeline().frames(6).stop(1).at(6, &Boss::onTurnDone);
    return t;
  }

 private:
  void onTurnDone() {
    // Back to rest before the turn ends, so the next turn's play gets a full pass and frame 6 is
    // crossed once per turn.
    gotoAndStop(1);
    GameContainer* g = game(*this);
    if (!g) return;
    itemLog().push_back("boss");
    g->all()->end_F();
  }
};
RegisterClip<Boss> regBoss("FXK_BOSS");

// The world clip `all.boss`: comes to rest through the scene's start_F.
class World : public Clip {
 public:
  World() : Clip(timeline()) {}
  static const Timeline& timeline() {
    // Both children span all three frames and so survive the move from frame 1 to the resting
    // state on 3.
    static const Timeline t = Timeline()
                                  .frames(3)
                                  .child("FXK_LANDING", "vorn", 1, 3)
                                  .child("FXK_BOSS", "boss", 1, 3)
                                  .label("stay", 3)
                                  .stop(3)
                                  .code(1, [](Clip& c) {
                                    // The cast gives null for a parent that is not a turn scene;
                                    // the clip then makes no call and still stops on its frame 3.
                                    if (auto* scene = dynamic_cast<frame::TurnScene*>(c.parent())) {
                                      scene->start_F(c.name());
                                    }
                                  });
    return t;
  }
};
RegisterClip<World> regWorld("FXK_WORLD");

// The scene's arrow after the roll-call: it plays the tray on.
class SceneArrow : public Clip {
 public:
  SceneArrow() : Clip(timeline()) {}
  static const Timeline& timeline() {
    // One pass takes frames 2 to 10. The arrow goes back to "stay" before it plays the tray, which
    // has been waiting since the roll-call.
    static const Timeline t = Timeline().label("stay", 1).stop(1).label("on", 2).code(
        10, [](Clip& c) {
          c.gotoAndStop("stay");
          if (GameContainer* g = game(c)) g->child("panel")->play();
        });
    return t;
  }
};
RegisterClip<SceneArrow> regSceneArrow("FXK_SCENE_ARROW");

class Hero : public Clip {
 public:
  Hero() : Clip(timeline()) {}
  static const Timeline& timeline() {
    // The stop on frame 1 holds the hero until he is played; frame 2 then stops again, so one play
    // logs one "adventure".
    static const Timeline t = Timeline().stop(1).code(2, [](Clip& c) {
      c.stop();
      if (game(c)) itemLog().push_back("adventure");
    });
    return t;
  }
};
RegisterClip<Hero> regHero("FXK_HERO");

class KestrumLikeScene : public frame::TurnScene {
 public:
  KestrumLikeScene() : TurnScene(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      // All the children span both frames, so none is made anew if the playhead moves between
      // them.
      tl.frames(2).child("FXK_ORDER_SEQUENCER", "junban", 1, 2);
      for (int i = 1; i <= 4; ++i) {
        tl.child("FXK_ITEM" + std::to_string(i), "p" + std::to_string(i), 1, 2);
      }
      // The start handler is the unregistered one: this scene does not enter itself in the
      // container's clip list, while its items do.
      tl.child("FXK_WORLD", "boss", 1, 2)
          .child("FXK_SCENE_ARROW", "yazirushi", 1, 2)
          .child("FXK_HERO", "player", 1, 2)
          .at(1, &KestrumLikeScene::onUnregisteredSceneStart);
      return tl;
    }();
    return t;
  }
};
RegisterClip<KestrumLikeScene> regKScene("FXK_SCENE");

class KestrumLikeContainer : public GameContainer {
 public:
  KestrumLikeContainer() : GameContainer(kestrumRow(), timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      // Arrow and drop are added to the standard timeline from one frame after the start up to the
      // guard frame. With start 10 and guard 15 they exist on frames 11 to 15, which includes the
      // resting frame 13.
      const auto& f = kestrumRow().frames;
      return GameContainer::standardTimeline(kestrumRow())
          .child("FXK_INTRO_ARROW", "yazirushi", f.start + 1, f.guard)
          .child("FXK_DROP", "touka", f.start + 1, f.guard);
    }();
    return t;
  }

 protected:
  // The landing marker starts the sequencer at 0 and at no other value, so without this reset a
  // turn might never begin.
  void resetGameFlags() override { set("boss_turn", 0); }
  // The hero's start values, after the common reset.
  void onGameStart() override { set("hero_hp", 3); }
};
RegisterClip<KestrumLikeContainer> regKContainer("FXK_CONTAINER");

// Runs at program start like the MARVET-like list; no item needs a hook, because the boss ends the
// turn.
const bool kKestrumItems = [] {
  for (int i = 1; i <= 4; ++i) registerFixtureItem("FXK_ITEM" + std::to_string(i), i, {true, true});
  return true;
}();

// turnStart is Never and dropsItem is true, and the two belong together: the tap drops the item
// and the landing marker starts the turn. closingClip is a path from the scene, so it must match
// the names given by the scene and the world clip.
GameParams kestrumRowData() {
  // "gameover" starts on music frame 277 and the second stop-all is on 324, so the sound is cut 47
  // frames after it starts. The unnamed stretch 21 to 276 fills the gap between the named ones.
  return {
      .key = "FXK",
      .rootLabel = "fxk",
      .containerClass = "FXK_CONTAINER",
      .sceneClass = "FXK_SCENE",
      .generation = frame::Generation::Later,
      .panels = 4,
      .caps = {2, 3, 2, 2},
      .startLevel = 1,
      .placedIsBool = false,
      .fpsOrg = 21,
      .fpsFff = 60,
      .nowFps = 21,
      .initialBgm = "lvl0",
      .firstMusic = "game_start",
      .retryMusic = "lvl0",
      .frames = {.entry = 2, .start = 10, .rest = 13, .guard = 15},
      .tray = {.reveal = 5,
               .loop = 8,
               .ready = 10,
               .finishLabel = 21,
               .rollCallStart = 33,
               .be = 34,
               .rollCall = 40,
               .registers = false,
               .orderReveal = false,
               .waitsForIntro = true,
               .end = frame::TrayEnd::HandOverToScene},
      .panel = {.tapSound = "slow",
                .panelSound = "p_over",
                .twoDigitOrder = false,
                .turnStart = frame::TurnStart::Never,
                .dropsItem = true},
      .sequencer = {.setK = 3,
                    .entry = 9,
                    .wait = 11,
                    .be = 11,
                    .step = 12,
                    .entrySound = "shutsugen",
                    .registers = false,
                    .closingClip = "boss.boss",
                    .closingFrame = 20},
      .scene = {.firstEndSound = "p_over",
                .maxRule = frame::MaxRule::AtOrAboveCap,
                .maxCountsMaxI = false},
      .levelUp = {.effectClass = "LEVEL_UP_FXK",
                  .removalFrame = 31,
                  .needsM = true,
                  .maxGuard = true,
                  .passFirstLetter = true},
      .howTo = {.store = "S_kestrum",
                .shown = true,
                .trayOpensSheet = false,
                .sheetClass = "FXL_HOWTO_SHEET"},
      .curtain = {.restartsTray = true},
      .seStage = frame::effectStage({"f_push", "slow", "p_over", "shutsugen", "lv_up", "chakuchi"}),
      .bgmStage = {.frames = 326,
                   .stretches = {{"OFF", 1, 1, ""},
                                 {"lvl0", 2, 5, ""},
                                 {"game_start", 6, 20, ""},
                                 {"", 21, 276, ""},
                                 {"gameover", 277, 326, ""}},
                   .stopsAllSoundsAt = {4, 324}},
      .stores = {{"S_kestrum", "kestrum"}},
      .storeDefaults = {{"S_kestrum", "how_to_shoki", false}},
      .callsShokiAll = true,
  };
}

const GameParams& kestrumRow() {
  // Registered once, on the first call; the container's timeline reads its frame numbers from
  // here.
  static const GameParams& row = frame::registerGame(kestrumRowData());
  return row;
}
frame::RegisterGame regKestrum(kestrumRow);

// --- SOLBIN-like -----------------------------------------------------------------

const GameParams& solbinRow();

class KidsButton : public Clip {
 public:
  // The states follow from the list below: "on" is frame 1, so a new button is usable at once.
  KidsButton() : Clip(timeline()) {
    setShapes({Shape::roundRect({0, 0, 40, 44}, 6, rgb(0x56ae38))});
  }
  static const Timeline& timeline() {
    static const Timeline t = statesTimeline({"on", "off", "tenmetsu"});
    return t;
  }
};
RegisterClip<KidsButton> regKids("FXS_KIDS_BUTTON");

// The all-MAX cheer: "braboo" on its frame 11, the tray on at 43.
class Cheer : public Clip {
 public:
  Cheer() : Clip(timeline()) {}
  static const Timeline& timeline() {
    // The jump on frame 1 puts a new clip to rest, so it cheers when it is sent to "on" and not at
    // creation. From "on" (3) the sound comes 8 frames later and the tray goes on 40 frames later.
    static const Timeline t = Timeline()
                                  .code(1, [](Clip& c) { c.gotoAndStop("stay"); })
                                  .label("stay", 2)
                                  .stop(2)
                                  .label("on", 3)
                                  .code(11,
                                        [](Clip& c) {
                                          if (GameContainer* g = game(c)) g->se_F("braboo");
                                        })
                                  .code(43, [](Clip& c) {
                                    c.stop();
                                    if (GameContainer* g = game(c)) g->child("panel")->play();
                                  });
    return t;
  }
};
RegisterClip<Cheer> regCheer("FXS_CHEER");

// The results: at their end the retry button blinks, the album is ready.
class Results : public Clip {
 public:
  Results() : Clip(timeline()) {}
  static const Timeline& timeline() {
    // Rests on frame 1 until sent to "on"; the end state comes on frame 20, 18 frames after that.
    static const Timeline t = Timeline().stop(1).label("on", 2).code(20, [](Clip& c) {
      c.stop();
      GameContainer* g = game(c);
      if (!g) return;
      // The log entry and both buttons change in the same frame, so a test that sees "results" can
      // check the buttons at once. The footer must hold `retry` and `kids`.
      itemLog().push_back("results");
      g->footer()->child("retry")->gotoAndPlay("tenmetsu");
      g->footer()->child("kids")->gotoAndStop("on");
    });
    return t;
  }
};
RegisterClip<Results> regResults("FXS_RESULTS");

class EndClips : public Clip {
 public:
  EndClips() : Clip(timeline()) {}
  static const Timeline& timeline() {
    // A single stopped frame holds both end clips. They are found as `maku.cong` and `maku.tokei`,
    // so these child names must stay as they are.
    static const Timeline
        t = Timeline().stop(1).child("FXS_CHEER", "cong", 1, 1).child("FXS_RESULTS", "tokei", 1, 1);
    return t;
  }
};
RegisterClip<EndClips> regEndClips("FXS_MAKU");

class SolbinLikeScene : public frame::TurnScene {
 public:
  SolbinLikeScene() : TurnScene(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      // As in the other scenes, the children span the whole timeline, here two frames, and item n
      // must be named p<n> to match its panel.
      tl.frames(2).child("FXS_ORDER_SEQUENCER", "junban", 1, 2);
      for (int i = 1; i <= 6; ++i) {
        tl.child("FXS_ITEM" + std::to_string(i), "p" + std::to_string(i), 1, 2);
      }
      tl.at(1, &SolbinLikeScene::onSceneStart);
      return tl;
    }();
    return t;
  }
};
RegisterClip<SolbinLikeScene> regSScene("FXS_SCENE");

// No game flags or start values of its own, so the container overrides nothing and relies on its
// row.
class SolbinLikeContainer : public GameContainer {
 public:
  SolbinLikeContainer() : GameContainer(solbinRow(), timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = GameContainer::standardTimeline(solbinRow());
    return t;
  }
};
RegisterClip<SolbinLikeContainer> regSContainer("FXS_CONTAINER");

const bool kSolbinItems = [] {
  for (int i = 1; i <= 6; ++i) registerFixtureItem("FXS_ITEM" + std::to_string(i), i, {true, true});
  return true;
}();

void kidsTo(GameContainer& g, const char* state) {
  // Does nothing while there is no footer or no `kids` button in it. The row's hooks call it:
  // "off" on a tap, "on" after a turn. After the last turn the button stays off until the results
  // turn it on.
  if (Clip* kids = g.footer() ? g.footer()->child("kids") : nullptr) kids->gotoAndStop(state);
}

// Levels count from 0 here, so an item with an entry and one step ends at 2 and the last one
// placed at 1. The `maku` class replaces the usual curtain with the end clips, which the tray end
// CheerThenResults needs.
GameParams solbinRowData() {
  // The scene has no maximum rule; maxByCap on the panel decides instead, and a level above its
  // cap counts as MAX too. The music has a single piece, "Lv1", used for the first deal and for a
  // retry alike.
  return {
      .key = "FXS",
      .rootLabel = "fxs",
      .containerClass = "FXS_CONTAINER",
      .sceneClass = "FXS_SCENE",
      .generation = frame::Generation::Earlier,
      .panels = 6,
      .caps = {4, 9, 4, 6, 7, 4},
      .startLevel = 0,
      .placedIsBool = true,
      .fpsOrg = 17,
      .fpsFff = 60,
      .nowFps = 17,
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
               .orderReveal = false,
               .end = frame::TrayEnd::CheerThenResults},
      .panel = {.tapSound = "p_push",
                .panelSound = "p_ok",
                .twoDigitOrder = true,
                .turnStart = frame::TurnStart::IfPlacing,
                .maxByCap = true,
                .onTap = [](frame::PanelButton&, GameContainer& g) { kidsTo(g, "off"); }},
      .sequencer = {.setK = 2, .entry = 7, .wait = 9, .be = 9, .step = 10, .registers = true},
      .scene = {.firstEndSound = "nyoro_stop",
                .turnEndSound = "p_ok",
                .maxRule = frame::MaxRule::None,
                .afterTurn = [](frame::TurnScene&, GameContainer& g) { kidsTo(g, "on"); }},
      .levelUp = {.effectClass = "LEVEL_UP_FXS",
                  .removalFrame = 25,
                  .needsM = true,
                  .maxGuard = false,
                  .passFirstLetter = true},
      .footer = {.buttons = {{"FXS_KIDS_BUTTON", "kids", 214, 6}},
                 .skipOnFlag = true,
                 .skipSound = "nyoro_stop"},
      .classes = {.maku = "FXS_MAKU"},
      .seStage = frame::effectStage({"f_push", "p_push", "p_ok", "lv_up", "braboo", "nyoro_stop"}),
      .bgmStage = {.frames = 12, .stretches = {{"OFF", 1, 1, ""}, {"Lv1", 2, 12, ""}}},
      .callsShokiAll = false,
  };
}

const GameParams& solbinRow() {
  // Registered once, on the first call, like the other two rows.
  static const GameParams& row = frame::registerGame(solbinRowData());
  return row;
}
frame::RegisterGame regSolbin(solbinRow);

}  // namespace

// Going through the row functions means a caller gets a registered row even if it asks before this
// file's static objects are built.
const GameParams& marvetLikeParams() { return marvetRow(); }
const GameParams& kestrumLikeParams() { return kestrumRow(); }
const GameParams& solbinLikeParams() { return solbinRow(); }

}  // namespace yt::fixture
