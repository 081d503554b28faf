// The order-puzzle frame's later pieces, driven through the MARVET-,
// KESTRUM- and SOLBIN-like fixture games (tests/frame_fixture/later_games.h):
// the curtain, the how-to button and its first-visit flag, the trays that
// wait for an intro or end in a cheer or a hand-over, the helper panel, the
// boss's turn, SOLBIN-style fast-forward and the stop-all frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/app_root.h"
#include "frame/frame.h"
#include "runtime/library.h"
#include "runtime/player/player.h"
#include "runtime/stage.h"
#include "runtime/store.h"
#include "tests/frame_fixture/fixture_game.h"
#include "tests/frame_fixture/later_games.h"
#include "tests/support/app_fixture.h"
#include "tests/support/trace_expect.h"
#include "runtime/text_field.h"

namespace yt {
namespace {

using fixture::itemLog;

// Runs one fixture game per test. The checks read the list `events`: a test notes its size as
// `from` before an action and counts or searches from there, so earlier events do not disturb the
// result. Paths start at `vorn`, the container on screen.
class LaterGame : public test::AppFixture {
 protected:
  explicit LaterGame(std::string cls) : AppFixture("yt_frame_later"), cls_(std::move(cls)) {}
  void SetUp() override {
    AppFixture::SetUp();
    // The log is a static shared by all tests in the process; without clearing it, entries of the
    // test before would show up in the comparisons.
    itemLog().clear();
    show();
  }
  void show() { fixture::showGame(cls_); }
  // A second visit: back to the title, then the game again.
  void visitAgain() {
    // Neither `events` nor the item log is cleared, so a test takes a new mark for the second
    // visit.
    fixture::leaveGame();
    tick(2);
    show();
  }
  // Back to the title, `key` written into `store` as another game or an
  // earlier run left it, then the game again.
  void showAgainWithStored(const std::string& store, const std::string& key, const Value& v) {
    // The value is written between two visits, so the next game start finds it already stored and
    // keeps it instead of its default.
    fixture::leaveGame();
    Store& s = Store::open(store);
    s.set(key, v);
    s.flush();
    show();
  }

  // Looked up afresh on every call because a new visit brings a new container. Null without an app
  // root or when something other than a game is on screen; most helpers below use the result
  // untested and so need a game that is showing.
  frame::GameContainer* g() const {
    auto* root = app::AppRoot::get();
    return root ? dynamic_cast<frame::GameContainer*>(root->vorn()) : nullptr;
  }
  int panels() const { return g()->panel_i; }
  bool dealt() const {
    // Both conditions count in the later generation, whose retry button comes on at the end of the
    // deal. In the earlier one the button is on from the start, so the panels decide.
    for (int i = 1; i <= panels(); ++i) {
      if (labelOf(panel(i)) != "on_stay") return false;
    }
    return labelOf("vorn.footer.retry") == "on";
  }
  void waitDealt() {
    // A failed ASSERT leaves this helper but not the test that called it, so the checks that
    // follow still run and may fail as well.
    ASSERT_TRUE(tickUntil([&] { return dealt(); }));
  }
  static std::string panel(int i) { return "vorn.panel.p" + std::to_string(i); }
  // Counts the turns ended in the present scene. It starts again with the new scene after a retry,
  // and is -1 while there is no scene.
  int turnsEnded() const { return g()->all() ? g()->all()->kkk : -1; }
  // Taps panel n and runs frames until its turn has ended.
  void playTurn(int n) {
    // The count is taken before the tap and compared afterwards, so the helper works for any turn
    // of a game.
    const int before = turnsEnded();
    tap(panel(n) + ".p_btn");
    // Checked at once: a locked panel would leave the old name here, and the wait below would end
    // in a less telling timeout.
    ASSERT_EQ(g()->d_name, "p" + std::to_string(n)) << "panel " << n << " did not take the tap";
    ASSERT_TRUE(tickUntil([&] {
      // The sequencer must be back at "stay" as well, otherwise the next tap could come while it
      // is still finishing the old turn.
      return turnsEnded() == before + 1 && g()->all()->junban()->currentLabel() == "stay";
    }));
  }
  // Taps panel n and fast-forward while its turn begins.
  void fastForwardTurn(int n) {
    // Unlike playTurn this does not wait for the end: it returns with the turn running at 60
    // frames a second.
    tap(panel(n) + ".p_btn");
    tap("vorn.footer.f_skip.skip_btn");
    ASSERT_EQ(stage().frameRate(), 60);
  }
  Value stored(const std::string& store, const std::string& key) {
    return Store::open(store).get(key);
  }

 private:
  std::string cls_;
};

// --- the later generation's how-to button and first-visit flag ----------------------

class MarvetLike : public LaterGame {
 protected:
  MarvetLike() : LaterGame("FXM_CONTAINER") {}
};

class KestrumLike : public LaterGame {
 protected:
  KestrumLike() : LaterGame("FXK_CONTAINER") {}
};

class SolbinLike : public LaterGame {
 protected:
  SolbinLike() : LaterGame("FXS_CONTAINER") {}
};

// Follows the stored flag through two visits: 1 is written as the default at entry, 0 once the
// tray has opened the sheet. The second visit finds the 0 and writes neither.
TEST_F(MarvetLike, FirstVisitOpensTheSheetAfterTheDealOnceAndTheNextVisitDoesNot) {
  tick(10);
  EXPECT_EQ(stored("iroiro", "how_to_shoki"), Value(1)) << "the default at entry";
  EXPECT_EQ(count("store iroiro how_to_shoki 1"), 1);
  EXPECT_EQ(labelOf("vorn.footer.f_how_to"), "pre_on");
  waitDealt();
  EXPECT_EQ(labelOf("vorn.footer.f_how_to"), "on_push") << "the tray opened the sheet";
  EXPECT_NE(at("vorn.footer.f_how_to.ppp"), nullptr);
  EXPECT_EQ(count("store iroiro how_to_shoki 0"), 1);
  EXPECT_EQ(indexOf("store iroiro how_to_shoki 0"), indexOf("bgm game_start") + 1)
      << "right after the deal's music";

  // The tap's first event must be the button's sound, so the mark is set directly before it.
  size_t from = events.size();
  tap("vorn.footer.f_how_to.btn_off");
  EXPECT_EQ(events[from], "se vorn.s_se f_push");
  EXPECT_EQ(labelOf("vorn.footer.f_how_to"), "on");
  EXPECT_EQ(at("vorn.footer.f_how_to.ppp"), nullptr);
  tap("vorn.footer.f_how_to.btn_on");
  EXPECT_EQ(labelOf("vorn.footer.f_how_to"), "on_push");

  visitAgain();
  // From this mark on, the first visit's two writes are left out of the counts.
  from = events.size();
  tick(10);
  EXPECT_EQ(labelOf("vorn.footer.f_how_to"), "on") << "the second visit starts usable";
  waitDealt();
  EXPECT_EQ(labelOf("vorn.footer.f_how_to"), "on");
  EXPECT_EQ(count("store iroiro how_to_shoki 0", from), 0);
  EXPECT_EQ(count("store iroiro how_to_shoki 1", from), 0);
}

// The done value is 0 in this row, and a stored false is taken as equal to it. The button is
// therefore usable from the start and the tray leaves the sheet shut.
TEST_F(MarvetLike, AStoredFalseCountsAsZeroSoTheSheetNeverOpensByItself) {
  showAgainWithStored("iroiro", "how_to_shoki", false);  // another game wrote it first
  tick(10);
  EXPECT_EQ(labelOf("vorn.footer.f_how_to"), "on");
  waitDealt();
  EXPECT_EQ(labelOf("vorn.footer.f_how_to"), "on");
  // same() is used to tell the stored false from a 0 written over it.
  EXPECT_TRUE(stored("iroiro", "how_to_shoki").same(Value(false))) << "nothing writes over it";
}

TEST_F(KestrumLike, FirstVisitWaitsForTheIntroThenMakesTheButtonUsableOnce) {
  // The arrow exists from container frame 11 and needs until its own frame 20 to release the tray,
  // so after 14 frames the tray must still be on frame 1.
  tick(14);
  EXPECT_TRUE(stored("kestrum", "how_to_shoki").same(Value(false))) << "the default at entry";
  EXPECT_EQ(labelOf("vorn.footer.f_how_to"), "pre_on");
  EXPECT_EQ(at("vorn.panel")->currentFrame(), 1) << "the first deal waits for the intro";
  EXPECT_EQ(g()->get("yazirushi_on"), Value(true));
  waitDealt();
  EXPECT_EQ(g()->get("yazirushi_on"), Value(false)) << "the ready tray sent the arrow off";
  EXPECT_EQ(labelOf("vorn.yazirushi"), "gone");
  EXPECT_EQ(labelOf("vorn.footer.f_how_to"), "on") << "usable, but the sheet stays shut";
  // The difference from the MARVET-like game: the flag is set to its done value although the sheet
  // was never opened.
  EXPECT_EQ(at("vorn.footer.f_how_to.ppp"), nullptr);
  EXPECT_TRUE(stored("kestrum", "how_to_shoki").same(Value(true)));
  tap("vorn.footer.f_how_to.btn_on");
  EXPECT_EQ(labelOf("vorn.footer.f_how_to"), "on_push");
  EXPECT_NE(at("vorn.footer.f_how_to.ppp"), nullptr);

  visitAgain();
  // The stored true stops the second write, but it has no say in the intro: the arrow looks at
  // cong_lvl and its own flag, and neither is set here.
  size_t from = events.size();
  tick(14);
  EXPECT_EQ(labelOf("vorn.footer.f_how_to"), "on");
  EXPECT_EQ(at("vorn.panel")->currentFrame(), 1) << "every visit's first deal waits";
  waitDealt();
  EXPECT_EQ(count("store kestrum how_to_shoki true", from), 0);
}

TEST_F(KestrumLike, AStoryAlreadySeenDealsAtOnce) {
  // A cong_lvl of 1 is the lowest value the intro arrow takes as a story seen.
  showAgainWithStored("kestrum", "cong_lvl", 1);
  tick(14);
  // After the same 14 frames in which the first-visit test finds the tray still on frame 1, it has
  // moved here.
  EXPECT_GT(at("vorn.panel")->currentFrame(), 1);
  EXPECT_EQ(g()->get("yazirushi_on"), Value(false));
}

// --- retry behind the curtain ---------------------------------------------------------

TEST_F(MarvetLike, RetryMidTurnWithFastForwardClosesTheOldGameAndTheCurtainRestartsIt) {
  // One finished turn and a second one under way at 60 fps: the retry has to undo the rate, the
  // order list, the panel count and the running sequencer together.
  waitDealt();
  playTurn(1);
  fastForwardTurn(2);
  tick(20);  // the turn is under way
  // The shared pointers keep the old clips alive after the restart. A new clip therefore cannot
  // get the same address, which makes the pointer comparisons below reliable, and the old scene's
  // turn count can still be read.
  ClipPtr oldScene = at("vorn.all")->shared_from_this();
  ClipPtr oldTray = at("vorn.panel")->shared_from_this();
  ClipPtr curtain = at("vorn.maku")->shared_from_this();
  const int turns = turnsEnded();
  size_t from = events.size();
  tap("vorn.footer.retry.retry_btn");
  // The order matters: everything is silenced first, so the button's sound and the curtain's music
  // that follow are not cut off by the same stop.
  EXPECT_EQ(std::vector<std::string>(events.begin() + from, events.begin() + from + 4),
            (std::vector<std::string>{"stopall", "se vorn.s_se f_push", "bgm lvl0", "fps 17"}));
  EXPECT_EQ(stage().frameRate(), 17);
  EXPECT_EQ(g()->fps_i, 17);
  EXPECT_EQ(labelOf("vorn.footer.f_skip"), "off");
  EXPECT_EQ(labelOf("vorn.all.junban"), "stay") << "the sequencer rests";
  EXPECT_TRUE(g()->junban.empty());
  EXPECT_EQ(g()->panel_zumi_i, 0);
  // Panels 1 and 2 were already placed; the eight others were still open and must be locked.
  for (int i = 3; i <= 10; ++i) EXPECT_EQ(labelOf(panel(i)), "kinshi") << i;
  EXPECT_EQ(labelOf("vorn.footer.retry"), "off_stay");
  EXPECT_EQ(labelOf("vorn.maku"), "retry");

  // A second quick tap does nothing; nothing of the old game acts.
  tap("vorn.footer.retry.retry_btn");
  tap(panel(5) + ".p_btn");
  // The scene is replaced while the curtain is closed; 40 frames is the limit for that.
  ASSERT_TRUE(tickUntil([&] { return at("vorn.all") != oldScene.get(); }, 40));
  EXPECT_EQ(count("stopall", from), 2) << "the tap's, and the music stage's on its frame 4";
  // The tap, entry, turn-end and level sounds and the fast rate would each show that the old turn
  // was still acting.
  for (const char* quiet : {"se vorn.s_se p_push", "se vorn.s_se shutsugen", "se vorn.s_se p_over",
                            "se vorn.s_se lv_up", "fps 60"}) {
    EXPECT_EQ(count(quiet, from), 0) << quiet;
  }
  // The old scene is out of the game by now; its own count tells whether the cut-off turn was
  // ended all the same.
  EXPECT_EQ(static_cast<frame::TurnScene&>(*oldScene).kkk, turns)
      << "no turn ended behind the curtain";

  // The restart: new scene, tray and footer; the curtain stays and opens.
  EXPECT_NE(at("vorn.panel"), oldTray.get());
  // The curtain outlives the game it closes. In the SOLBIN-like game the clip of the same name is
  // made anew instead.
  EXPECT_EQ(at("vorn.maku"), curtain.get());
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(g()->level(i), Value(1));
  EXPECT_EQ(g()->cap(3), 2) << "caps at every game start";
  EXPECT_EQ(g()->get("hobbit"), Value(0));
  EXPECT_EQ(labelOf("vorn.footer.f_how_to"), "on") << "the sheet is shut in the new game";
  ASSERT_TRUE(tickUntil([&] { return labelOf("vorn.maku") == "stay"; }, 40)) << "it opens again";
  waitDealt();
  EXPECT_EQ(count("bgm game_start", from), 1);
  EXPECT_EQ(stage().frameRate(), 17);
  // A full turn in the new game shows that the sequencer works again, and the "01" that numbering
  // starts over.
  playTurn(4);
  EXPECT_EQ(textOf(panel(4) + ".junban_txt"), "01");
}

TEST_F(KestrumLike, RetryInTheLastTurnDealsAgainAtOnceAndEachPanelOnce) {
  waitDealt();
  // Three finished turns leave three "boss" entries in the log; the fourth turn is cut off before
  // it can add one.
  for (int n : {1, 2, 3}) playTurn(n);
  fastForwardTurn(4);
  tick(25);  // the drop has landed, the last turn is under way
  // A value the start of a game never gives, so the 3 checked at the end must come from the
  // restart.
  g()->set("hero_hp", 0);
  size_t from = events.size();
  tap("vorn.footer.retry.retry_btn");
  EXPECT_EQ(stage().frameRate(), 21) << "the game's own normal rate";
  EXPECT_EQ(labelOf("vorn.footer.f_skip"), "off");
  ASSERT_TRUE(tickUntil([&] { return labelOf("vorn.maku") == "stay"; }, 40));
  // A second mark, set when the curtain has come to rest. Counts from here belong to the new deal,
  // counts from `from` also cover what happened behind the curtain.
  const size_t restarted = events.size();
  EXPECT_EQ(at("vorn.panel")->currentFrame(), 2)
      << "the curtain rests and the new tray deals at once";
  waitDealt();
  // Turn ends use "p_over" as well, but no turn has been played since the mark, so the four are
  // the four panels.
  EXPECT_EQ(count("se vorn.s_se p_over", restarted), 4) << "each panel revealed once";
  EXPECT_EQ(count("bgm game_start", restarted), 1);
  EXPECT_EQ(count("text vorn.panel.p1.lvl_txt Lvl.MAX", from), 0) << "no roll-call of the old game";
  EXPECT_EQ(std::count(itemLog().begin(), itemLog().end(), "boss"), 3)
      << "the last turn never ended";
  EXPECT_EQ(g()->get("hero_hp"), Value(3));
  EXPECT_EQ(g()->cap(2), 3);
  EXPECT_EQ(g()->get("yazirushi_on"), Value(false));
}

TEST_F(KestrumLike, TheTrayDealsOncePerGameWhateverSendsItToRetry) {
  waitDealt();
  Clip* tray = at("vorn.panel");
  size_t from = events.size();
  // The first attempt comes after the deal is complete: neither the music nor a reveal may come
  // again, and the panels stay open.
  tray->gotoAndPlay("retry");  // after the ready state
  tick(20);
  EXPECT_EQ(count("bgm game_start", from), 0) << "ready runs once";
  EXPECT_EQ(count("se vorn.s_se p_over", from), 0) << "nothing is revealed again";
  EXPECT_TRUE(dealt());

  tap("vorn.footer.retry.retry_btn");
  // Tray frame 5 is the row's reveal frame, so the second attempt hits the tray while it is
  // dealing.
  ASSERT_TRUE(tickUntil([&] { return at("vorn.panel")->currentFrame() == 5; }, 60));
  from = events.size();
  at("vorn.panel")->gotoAndPlay("retry");  // in the middle of the deal
  waitDealt();
  tick(10);
  EXPECT_EQ(count("bgm game_start", from), 1);
  // More than four would mean that a panel was revealed twice, fewer that one was lost when the
  // tray was sent back.
  EXPECT_EQ(count("se vorn.s_se p_over", from), 4) << "the deal goes on where it was";
  // The list of panels still to be revealed must have been used up by the end of the deal.
  std::vector<int> order = static_cast<frame::PanelTray*>(at("vorn.panel"))->p_array;
  EXPECT_TRUE(order.empty());
}

// --- fast-forward and the frame rate ------------------------------------------------------

TEST_F(KestrumLike, RunsAtSeventeenUntilItsFirstEndOfTurn) {
  // The row asks for 21 frames a second, but the deal and the first turn still run at 17; the
  // change comes with the first turn's end.
  waitDealt();
  EXPECT_EQ(stage().frameRate(), 17);
  size_t from = events.size();
  playTurn(2);
  EXPECT_EQ(count("fps 21", from), 1);
  EXPECT_EQ(stage().frameRate(), 21);
  // This game's boss ends the turn through end_F, which takes another path than end() and leaves
  // the flag at 1.
  EXPECT_EQ(g()->vorn_chu, 1) << "end_F leaves the placing flag";
}

TEST_F(SolbinLike, SkipOnIsTrueOnlyWhileFastForwardRuns) {
  waitDealt();
  EXPECT_FALSE(g()->skip_on);
  // A tap makes fast-forward available ("on") but does not start it, so skip_on must stay false.
  tap(panel(1) + ".p_btn");
  EXPECT_EQ(labelOf("vorn.footer.f_skip"), "on");
  EXPECT_FALSE(g()->skip_on);
  size_t from = events.size();
  tap("vorn.footer.f_skip.skip_btn");
  // The exact list for this row: button sound, new rate, then the skip sound that skipOnFlag games
  // add.
  EXPECT_EQ(std::vector<std::string>(events.begin() + from, events.end()),
            (std::vector<std::string>{"se vorn.s_se f_push", "fps 60", "se vorn.s_se nyoro_stop"}));
  EXPECT_TRUE(g()->skip_on);
  // Switched off and on again by hand, so that the turn's end below is what clears it the last
  // time.
  tap("vorn.footer.f_skip.skip_push_btn");
  EXPECT_FALSE(g()->skip_on);
  tap("vorn.footer.f_skip.skip_btn");
  EXPECT_TRUE(g()->skip_on);
  ASSERT_TRUE(tickUntil([&] { return turnsEnded() == 1; }));
  EXPECT_FALSE(g()->skip_on) << "the end of the turn";
  EXPECT_EQ(stage().frameRate(), 17);
}

// The cue exists while fast-forward is on and is removed when it is switched off, which is what
// ends its sound.
TEST_F(MarvetLike, FastForwardCuePlaysWhileItRuns) {
  waitDealt();
  fastForwardTurn(1);
  ASSERT_NE(at("vorn.footer.f_skip.cue"), nullptr);
  size_t from = events.size();
  // Eleven frames reach the cue's frame 11 once; its loop is 12 frames long, so a second "skip"
  // would come later.
  tick(11);
  EXPECT_EQ(count("se vorn.s_se skip", from), 1);
  tap("vorn.footer.f_skip.skip_push_btn");
  EXPECT_EQ(at("vorn.footer.f_skip.cue"), nullptr);
}

// --- the helper panel, order numbers and the verdict ----------------------------------

TEST_F(MarvetLike, GoStartsTheTurnWhateverThePlacingFlagSays) {
  waitDealt();
  EXPECT_EQ(at("vorn.panel.junban_saihyouzi"), nullptr) << "no order reveal button";
  tap(panel(6) + ".p_btn");
  // Cleared by hand after the tap. With turnStart Always the turn begins all the same, where a
  // game with IfPlacing goes by this flag.
  g()->vorn_chu = 0;
  ASSERT_TRUE(tickUntil([&] { return turnsEnded() == 1; }, 100));
  EXPECT_EQ(itemLog(), (std::vector<std::string>{"p6.on"}));
}

TEST_F(MarvetLike, HelperPanelAsFirstTapEntersAndTheSceneEndsTheTurn) {
  waitDealt();
  // With no earlier items on stage the hand-on at the scene's frame 9 has nothing to replay, and
  // the scene goes straight on to "dig".
  playTurn(9);
  EXPECT_EQ(itemLog(), (std::vector<std::string>{"p9.on", "dig"}));
  // The helper is left out of the order list, so its item is never asked to replay, yet it counts
  // as a placed panel and gets a number.
  EXPECT_TRUE(g()->junban.empty());
  EXPECT_EQ(g()->panel_zumi_i, 1);
  EXPECT_EQ(g()->d_name, "p9");
  EXPECT_EQ(g()->get("hobbit"), Value(1));
  EXPECT_EQ(textOf(panel(9) + ".junban_txt"), "01");
  // Its placed flag stays at 0, the numeric form of this row, although the panel has been used.
  EXPECT_EQ(g()->get("ppp9"), Value(0));
}

TEST_F(MarvetLike, TenTurnsNumberFromOhOneToTenAndTheHelperTakesEveryLaterTurn) {
  waitDealt();
  // The helper comes third, so two turns run without it and eight with it.
  for (int n : {1, 2, 9, 3, 4, 5, 6, 7, 8, 10}) playTurn(n);
  const std::vector<std::string> expected = {
      "p1.on",                                   // 1
      "p2.on",   "p1.step1",                     // 2
      "p9.on",                                   // 3: p2, placed just before, does not react
      "p1.rest", "dig",                          //
      "p3.on",   "p1.rest",  "p2.step1", "dig",  // 4
  };
  // Checked first because the copy below would read past the end of a shorter log; ASSERT stops
  // the test here.
  ASSERT_GE(itemLog().size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(itemLog().begin(), itemLog().begin() + expected.size()),
            expected);
  // One for the helper's own turn and one for each of the seven turns after it.
  EXPECT_EQ(std::count(itemLog().begin(), itemLog().end(), "dig"), 8);
  EXPECT_EQ(g()->junban,
            (std::vector<std::string>{"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p10"}));
  ASSERT_TRUE(tickUntil([&] { return g()->game_owari; }));
  // The numbers follow the taps and not the order list: the helper shows "03" though it is not in
  // the list, and the last panel "10".
  EXPECT_EQ(textOf(panel(1) + ".junban_txt"), "01");
  EXPECT_EQ(textOf(panel(9) + ".junban_txt"), "03");
  EXPECT_EQ(textOf(panel(10) + ".junban_txt"), "10");
  // Counted from the start of the test, since no mark was taken: ten each, 30 in all.
  EXPECT_EQ(count("se vorn.s_se p_over"), 10 + 10 + 10)
      << "reveals, every turn's end, the roll-call";
  EXPECT_EQ(labelOf("vorn.footer.retry"), "tenmetsu");
  // p3 went past its cap 2: only a level equal to its cap becomes MAX.
  EXPECT_EQ(textOf(panel(3) + ".lvl_txt"), "Lvl.3");
  EXPECT_EQ(textOf(panel(1) + ".lvl_txt"), "Lvl.3");
  // Placed last, it had its entry (1 to 2) but no later turn in which to play its step.
  EXPECT_EQ(textOf(panel(10) + ".lvl_txt"), "Lvl.2");
  EXPECT_EQ(g()->max_i, 0) << "the final check counts nothing";
}

// Tries both sides of both limits, so a change from "above" to "at least" or from "below" to "at
// most" would show.
TEST_F(MarvetLike, VerdictOfTenLevels) {
  struct Case {
    int sum;
    const char* sound;
  };
  for (const Case& c :
       {Case{19, "boo"}, Case{20, nullptr}, Case{35, nullptr}, Case{36, "braboo"}}) {
    SCOPED_TRACE(c.sum);
    waitDealt();
    // Nine levels at 2 and one making up the sum; "MAX" counts as its cap.
    for (int i = 1; i <= 10; ++i) g()->setLevel(i, 2);
    g()->setLevel(3, "MAX");  // cap 2
    // The nine other levels come to 18, with "MAX" on panel 3 counted as 2. For a sum of 19 panel
    // 5 gets 1, for 36 it gets 18.
    g()->setLevel(5, c.sum - 18);
    size_t from = events.size();
    // Sent to "finish" directly: the verdict needs the levels alone, no turns have to be played.
    at("vorn.panel")->gotoAndPlay("finish");
    ASSERT_TRUE(tickUntil([&] { return g()->game_owari; }));
    // The comparison yields 0 or 1 and is used as the expected count, so a case without a sound
    // expects neither of the two.
    EXPECT_EQ(count("se vorn.s_se braboo", from), c.sound && std::string(c.sound) == "braboo");
    EXPECT_EQ(count("se vorn.s_se boo", from), c.sound && std::string(c.sound) == "boo");
    EXPECT_EQ(count("se vorn.s_se p_over", from), 10);
    if (Clip* badge = at("vorn.footer.verdict")) {
      // Between the how-to button and fast-forward.
      EXPECT_GE(badge->x(), at("vorn.footer.f_how_to")->x() + 56);
      EXPECT_LE(badge->x() + badge->bounds(at("vorn.footer")).w, at("vorn.footer.f_skip")->x());
    }
    // Every case starts from a fresh game; the loop's next waitDealt needs the curtain open again
    // first.
    tap("vorn.footer.retry.retry_btn");
    ASSERT_TRUE(tickUntil([&] { return labelOf("vorn.maku") == "stay"; }, 60));
  }
}

TEST_F(MarvetLike, EarlyFinishThenItsTurnsEndFreesNothingAndCallsTheRollOnce) {
  waitDealt();
  // Panel 3 goes first so that its step falls in the second turn; with `early` at 1 that step
  // sends the tray to "finish".
  playTurn(3);
  g()->set("early", 1);
  size_t from = events.size();
  tap(panel(1) + ".p_btn");
  ASSERT_TRUE(tickUntil([&] { return labelOf("vorn.panel") == "finish"; }));
  ASSERT_TRUE(tickUntil([&] { return turnsEnded() == 2; })) << "the turn goes on to its end";
  EXPECT_EQ(count("se vorn.s_se p_over", from), 1 + 0)
      << "its end's sound, before the roll-call reaches a panel";
  // All panels except the two placed ones, 1 and 3.
  for (int i : {2, 4, 5, 6, 7, 8, 9, 10}) EXPECT_EQ(labelOf(panel(i)), "kinshi") << i;
  tap(panel(2) + ".p_btn");
  EXPECT_EQ(g()->panel_zumi_i, 2) << "no panel takes a tap";
  ASSERT_TRUE(tickUntil([&] { return g()->game_owari; }));
  // Long enough for a second roll-call to show itself if the turn's end had started one.
  tick(40);
  EXPECT_EQ(count("text vorn.panel.p2.lvl_txt Lvl.1", from), 1)
      << "an unplaced panel shows its level";
  EXPECT_EQ(textOf(panel(2) + ".junban_txt"), "");
  EXPECT_EQ(count("se vorn.s_se p_over", from), 1 + 10) << "one roll-call";
  // Eight unplaced panels at 1, panel 1 at 2 and panel 3 at 3 make 13, which is below 20.
  EXPECT_EQ(count("se vorn.s_se boo", from), 1) << "one verdict";
  EXPECT_EQ(stage().frameRate(), 17);
}

TEST_F(MarvetLike, ASceneWithEndingsOfItsOwnTakesTheLastTurn) {
  waitDealt();
  g()->set("clear", 1);
  // Pretends that nine turns are over, so that this one end() call is the tenth and last and leads
  // to onLastTurn.
  g()->all()->kkk = 9;
  g()->all()->end();
  EXPECT_EQ(labelOf("vorn.all"), "clear");
  EXPECT_EQ(g()->get("cong_chu"), Value(1));
  // Gives an unwanted "finish" time to appear before the label is checked.
  tick(60);
  EXPECT_NE(labelOf("vorn.panel"), "finish");
  EXPECT_EQ(g()->level(3), Value(1)) << "no final check either";
}

// --- the boss's turn and the hand-over after the roll-call ---------------------------

TEST_F(KestrumLike, ATurnDropsTheItemStartsAtTheLandingAndEndsWithTheBoss) {
  waitDealt();
  // One mark covers both turns; the searches below find the first turn's sounds because they take
  // the earliest match.
  size_t from = events.size();
  playTurn(2);
  playTurn(4);
  // The boss closes both turns, and p2 plays its step in the second one after the new item's
  // entry.
  EXPECT_EQ(itemLog(), (std::vector<std::string>{"p2.on", "boss", "p4.on", "p2.step1", "boss"}));
  const int tapAt = indexOf("se vorn.s_se slow", from);
  const int landing = indexOf("se vorn.s_se chakuchi", from);
  const int entry = indexOf("se vorn.s_se shutsugen", from);
  const int end = indexOf("se vorn.s_se p_over", from);
  // The chain starts at 0 or above and rises strictly, so a sound that is missing fails it too.
  EXPECT_TRUE(tapAt >= 0 && tapAt < landing && landing < entry && entry < end);
  EXPECT_EQ(textOf(panel(2) + ".junban_txt"), "1");
  EXPECT_EQ(textOf(panel(4) + ".junban_txt"), "2");
  EXPECT_EQ(labelOf("vorn.all.boss"), "stay") << "the world clip rests through the scene's start_F";
  EXPECT_FALSE(at("vorn.all.boss")->isPlaying());
  // The three clips whose rows or start handlers switch registering off.
  for (const char* unregistered : {"vorn.all", "vorn.panel", "vorn.all.junban"}) {
    const Clip* c = at(unregistered);
    // Compared by address, since clips in different places may carry the same name.
    EXPECT_TRUE(std::none_of(g()->mc_array.begin(), g()->mc_array.end(),
                             [&](const ClipPtr& r) { return r.get() == c; }))
        << unregistered << " does not register";
  }
  EXPECT_EQ(g()->mc_array.size(), 4u) << "the items do";
}

TEST_F(KestrumLike, AfterTheLastTurnTheRollCallHandsOverToTheSceneArrowAndTheHero) {
  waitDealt();
  for (int n : {1, 2, 3}) playTurn(n);
  // The last turn's check works at or above the cap here, so 7 against 2 becomes MAX. Under the
  // MARVET-like rule of equality it would stay a number.
  g()->setLevel(4, 7);  // above its cap 2 (an item's own doing)
  size_t from = events.size();
  playTurn(4);
  EXPECT_EQ(g()->level(4), Value("MAX"));
  EXPECT_EQ(g()->max_i, 0);
  // The hero's entry is the last link: roll-call, scene arrow, tray played on, hero. Seeing it
  // proves that the whole chain ran.
  ASSERT_TRUE(tickUntil([&] { return !itemLog().empty() && itemLog().back() == "adventure"; }));
  EXPECT_TRUE(g()->game_owari);
  EXPECT_EQ(labelOf("vorn.footer.f_skip"), "on");
  EXPECT_EQ(labelOf("vorn.footer.retry"), "on")
      << "untouched: the adventure's endings make it blink";
  // This tray ends with a hand-over, so no verdict may sound.
  EXPECT_EQ(count("se vorn.s_se braboo", from) + count("se vorn.s_se boo", from), 0);
  EXPECT_EQ(textOf(panel(4) + ".lvl_txt"), "Lvl.MAX");
  EXPECT_EQ(textOf(panel(3) + ".junban_txt"), "3");
}

// --- SOLBIN-like: levels from 0, the album button, the cheer and the results ----------

TEST_F(SolbinLike, SixTurnsGiveSixNyoroStopsAndFiveOks) {
  waitDealt();
  for (int i = 1; i <= 6; ++i) {
    // same() insists on a real false, as placed flags are booleans in this row; a 0 would not
    // pass.
    EXPECT_TRUE(g()->get("ppp" + std::to_string(i)).same(Value(false)));
    EXPECT_EQ(g()->level(i), Value(0));
  }
  size_t from = events.size();
  // Played backwards, so panel 1 comes last, gets no later step and ends at level 1, the text
  // searched for below.
  for (int n : {6, 5, 4, 3, 2, 1}) {
    tap(panel(n) + ".p_btn");
    EXPECT_EQ(labelOf("vorn.footer.kids"), "off");
    // The placing flag goes back to 0 at the end of a turn in this game, unlike in the
    // KESTRUM-like one.
    ASSERT_TRUE(tickUntil([&] { return g()->vorn_chu == 0; }));
    EXPECT_EQ(labelOf("vorn.footer.kids"), n == 1 ? "off" : "on");
  }
  ASSERT_TRUE(tickUntil([&] { return g()->game_owari; }));
  // Marks where the roll-call begins; the sounds before it belong to the turns, apart from the one
  // for its first panel.
  const int rollCall = indexOf("text vorn.panel.p1.lvl_txt Lvl.1", from);
  ASSERT_GT(rollCall, 0);
  std::vector<std::string> turns(events.begin() + from, events.begin() + rollCall);
  EXPECT_EQ(std::count(turns.begin(), turns.end(), "se vorn.s_se nyoro_stop"), 6);
  EXPECT_EQ(std::count(turns.begin(), turns.end(), "se vorn.s_se p_ok"), 5 + 1)
      << "five turn ends, and the roll-call's first panel";
  EXPECT_TRUE(g()->get("ppp1").same(Value(true)));
}

TEST_F(SolbinLike, FiveMaxGoStraightToTheResultsSixCheerFirst) {
  // Five is one short of all six panels, the nearest case in which the cheer must be left out.
  for (int maxed : {5, 6}) {
    SCOPED_TRACE(maxed);
    waitDealt();
    const std::vector<int> caps = {4, 9, 4, 6, 7, 4};
    // Maxed panels get exactly their cap, but panel 2 gets 9 + 3 = 12 to show that a level above
    // the cap counts as well. In the round with five, panel 6 gets 1 against its cap of 4.
    for (int i = 1; i <= 6; ++i) g()->setLevel(i, i <= maxed ? caps[i - 1] + (i == 2 ? 3 : 0) : 1);
    // The first round leaves "results" in the log, and the wait below compares the whole log.
    itemLog().clear();
    size_t from = events.size();
    at("vorn.panel")->gotoAndPlay("finish");
    ASSERT_TRUE(tickUntil([&] { return g()->game_owari; }));
    EXPECT_EQ(g()->t_max_i, maxed);
    EXPECT_EQ(textOf(panel(2) + ".lvl_txt"), "Lvl.MAX") << "above its cap";
    EXPECT_EQ(textOf(panel(6) + ".lvl_txt"), maxed == 6 ? "Lvl.MAX" : "Lvl.1");
    // The sound comes from the cheer clip itself, so its count also shows whether the cheer ran.
    EXPECT_EQ(count("se vorn.s_se braboo", from), maxed == 6 ? 1 : 0);
    EXPECT_EQ(labelOf("vorn.footer.retry"), "off_stay") << "until the results end";
    ASSERT_TRUE(tickUntil([&] { return itemLog() == std::vector<std::string>{"results"}; }, 100));
    EXPECT_EQ(labelOf("vorn.footer.retry"), "tenmetsu");
    EXPECT_EQ(labelOf("vorn.footer.kids"), "on");
    // Held so that the new clip cannot take over the old one's address and make the check below
    // fail by chance.
    ClipPtr oldEnd = at("vorn.maku")->shared_from_this();
    tap("vorn.footer.retry.retry_btn");
    EXPECT_NE(at("vorn.maku"), oldEnd.get()) << "the end clips are the game's: made anew";
  }
}

// --- level markers -------------------------------------------------------------------

struct MarkerCase {
  const char* container;
  // A letter followed by the panel number: "m1" is the raising kind for panel 1, "x1" and "b1" are
  // others.
  const char* marker;
  Value before;
  Value after;
  const char* owner;  // "" when none is passed
  // The effect's last frame; it must match removalFrame in the row of the same container.
  int removal;
};

class MarkerRules : public LaterGame, public ::testing::WithParamInterface<MarkerCase> {
 protected:
  // The parameter can be used here because googletest sets it before it builds the fixture.
  MarkerRules() : LaterGame(GetParam().container) {}
};

TEST_P(MarkerRules, RaiseOrNotThenTheEffectRemovesItselfOnItsFrame) {
  const MarkerCase& c = GetParam();
  tick(20);
  g()->setLevel(1, c.before);
  ClipPtr marker = createClip("LEVELUP");
  // Named before it enters the scene: letter and panel number are read from the name, and the
  // effect it leaves carries the same name.
  marker->setName(c.marker);
  at("vorn.all")->addChild(marker);
  tick();
  // same() also compares the type, so the text "MAX" and a number cannot be mixed up.
  EXPECT_TRUE(g()->level(1).same(c.after));
  // The lookup uses the bare marker name, not a path inside the game: the effect is found outside
  // `vorn.all`, where the marker was put.
  Clip* effect = at(c.marker);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->get("shozoku"), std::string(c.owner).empty() ? Value() : Value(c.owner));
  const int frame = effect->currentFrame();
  // Keeps the effect alive after its removal, so that the frame on which it ended can still be
  // read.
  ClipPtr keep = effect->shared_from_this();
  ASSERT_TRUE(tickUntil([&] { return at(c.marker) == nullptr; }, 60));
  EXPECT_EQ(keep->currentFrame(), c.removal)
      << "removed on its frame " << c.removal << ", made at " << frame;
}

// Together the rows cover a plain raise, the guard at MAX, letters other than "m", and a numeric
// level raised past its cap.
INSTANTIATE_TEST_SUITE_P(LaterGames, MarkerRules,
                         ::testing::Values(MarkerCase{"FXM_CONTAINER", "m1", 1, 2, "", 26},
                                           MarkerCase{"FXM_CONTAINER", "m1", "MAX", "MAX", "", 26},
                                           MarkerCase{"FXK_CONTAINER", "m1", 1, 2, "m", 31},
                                           MarkerCase{"FXK_CONTAINER", "x1", 1, 1, "x", 31},
                                           MarkerCase{"FXS_CONTAINER", "m1", 4, 5, "m",
                                                      25},  // past its cap: no guard
                                           MarkerCase{"FXS_CONTAINER", "b1", 0, 0, "b", 25}));

// --- the music stages' stop-all frames ----------------------------------------------

TEST_F(KestrumLike, MusicStageStopsAllSoundsOnItsFramesFourAndThreeTwentyFour) {
  waitDealt();
  size_t from = events.size();
  g()->bgm_F("gameover");
  // "gameover" starts on frame 277, so 46 frames lead to 323, one short of the stop-all; the
  // single frame after them reaches 324.
  tick(46);
  EXPECT_EQ(count("stopall", from), 0);
  tick();
  EXPECT_EQ(count("stopall", from), 1) << "frame 324";
  g()->bgm_F("lvl0");
  // "lvl0" starts on frame 2, and two frames later the stage passes 4.
  tick(2);
  EXPECT_EQ(count("stopall", from), 2) << "frame 4";
}

// --- whole stories through the headless player ----------------------------------------

// Plays `text` through the headless player on the game `cls`; its trace.
std::string runScript(const std::string& cls, const std::string& text) {
  // A fresh directory keeps stored first-visit flags of other runs out of the trace.
  auto dir = test::freshDataDir("yt_frame_later_player");
  player::Hooks hooks;
  hooks.start = [&] {
    app::configure({1, dir.string(), "en"});
    app::start();
    fixture::showGame(cls);
  };
  hooks.quit = [] { app::quit(); };
  std::ostringstream out, err;
  std::istringstream script(text);
  int rc;
  {
    // The block ends the player's life before the app is shut down below; the streams it writes to
    // are declared outside and outlive it.
    player::Player p(hooks, out, err);
    rc = p.run(script);
  }
  app::quit();
  // Removed after the app has quit, so nothing is still using the stores in it.
  std::filesystem::remove_all(dir);
  // The player's own messages are shown when a script fails, for example when a wait is never met.
  EXPECT_EQ(rc, 0) << err.str();
  return out.str();
}

void expectTrace(const std::string& trace, const char* expected) {
  // An empty string means that the trace matched; otherwise it holds the text to report.
  const std::string failure = expect::checkTrace(trace, expected);
  EXPECT_TRUE(failure.empty()) << failure;
}

TEST(FrameLaterPlayer, MarvetLikeRetryWithFastForwardStopsAllAtTheMusicStagesFrameFour) {
  // The tray has opened the sheet on this first visit, so it is shut before a panel is tapped. The
  // 22 frames let the second turn reach its entry sound but not its end, and the doubled retry tap
  // must count once.
  const std::string trace = runScript("FXM_CONTAINER",
                                      "until vorn.footer.retry label on\n"
                                      "tap vorn.footer.f_how_to.btn_off\n"
                                      "tap vorn.panel.p4.p_btn\n"
                                      "until vorn.panel.p5 label on_stay\n"
                                      "tap vorn.panel.p5.p_btn\n"
                                      "tap vorn.footer.f_skip.skip_btn\n"
                                      "tick 22\n"
                                      "tap vorn.footer.retry.retry_btn\n"
                                      "tap vorn.footer.retry.retry_btn\n"
                                      "until vorn.maku label stay\n"
                                      "until vorn.footer.retry label on\n");
  // The first visit's sheet, a second turn at 60 fps, then the retry: its own
  // stop-all, the curtain's music "lvl0" and the stage's stop-all two frames
  // later; nothing of the old turn behind the curtain; the new deal.
  const char* expected =
      "store iroiro how_to_shoki 1\n"
      "bgm game_start\n"
      "store iroiro how_to_shoki 0\n"
      "se vorn.s_se p_push\n"
      "se vorn.s_se p_push\n"
      "fps 60\n"
      "se vorn.s_se shutsugen\n"
      "! fps 17\n"
      "stopall\n"
      "se vorn.s_se f_push\n"
      "bgm lvl0\n"
      "fps 17\n"
      "! se vorn.s_se p_over\n"
      "! se vorn.s_se lv_up\n"
      "! fps 60\n"
      "+2 stopall\n"
      "! stopall\n"
      "! se vorn.s_se lv_up\n"
      "! fps 60\n"
      "bgm game_start\n";
  expectTrace(trace, expected);
}

TEST(FrameLaterPlayer, KestrumLikeFirstDealWaitsForTheIntroAndTheFirstTurnSetsItsRate) {
  // The last wait ends when panel 1 is open again, so the trace covers one complete turn.
  const std::string trace = runScript("FXK_CONTAINER",
                                      "until vorn.footer.retry label on\n"
                                      "tap vorn.panel.p3.p_btn\n"
                                      "until vorn.panel.p1 label on_stay\n");
  // The three lines against any rate change reach from the entry to the landing and the entry
  // sound; the first "fps" comes after the sound that ends the turn.
  const char* expected =
      "store kestrum how_to_shoki false\n"
      "! fps *\n"
      "bgm game_start\n"
      "store kestrum how_to_shoki true\n"
      "! fps *\n"
      "se vorn.s_se slow\n"
      "! fps *\n"
      "se vorn.s_se chakuchi\n"
      "se vorn.s_se shutsugen\n"
      "! fps *\n"
      "se vorn.s_se p_over\n"
      "fps 21\n";
  expectTrace(trace, expected);
}

TEST(FrameLaterPlayer, SolbinLikeSixTurnsEndWithTheResultsAndNoVerdict) {
  // The earlier generation's retry button is on from the game start: the
  // deal is done when every panel listens.
  const std::string trace = runScript("FXS_CONTAINER",
                                      "until vorn.panel.p1 label on_stay\n"
                                      "until vorn.panel.p2 label on_stay\n"
                                      "until vorn.panel.p3 label on_stay\n"
                                      "until vorn.panel.p4 label on_stay\n"
                                      "until vorn.panel.p5 label on_stay\n"
                                      "until vorn.panel.p6 label on_stay\n"
                                      "tap vorn.panel.p1.p_btn\n"
                                      "until vorn.panel.p2 label on_stay\n"
                                      "tap vorn.panel.p2.p_btn\n"
                                      "until vorn.panel.p3 label on_stay\n"
                                      "tap vorn.panel.p3.p_btn\n"
                                      "tap vorn.footer.f_skip.skip_btn\n"
                                      "until vorn.panel.p4 label on_stay\n"
                                      "tap vorn.panel.p4.p_btn\n"
                                      "until vorn.panel.p5 label on_stay\n"
                                      "tap vorn.panel.p5.p_btn\n"
                                      "until vorn.panel.p6 label on_stay\n"
                                      "tap vorn.panel.p6.p_btn\n"
                                      "until vorn.footer.retry label tenmetsu\n");
  // Every turn ends with "nyoro_stop", all but the last with "p_ok"; the
  // fast-forward tap sounds "nyoro_stop" too; the roll-call shows the
  // levels counted from 0 and no verdict follows.
  const char* expected =
      "bgm Lv1\n"
      "se vorn.s_se p_push\n"
      "se vorn.s_se nyoro_stop\n"
      "se vorn.s_se p_ok\n"
      "se vorn.s_se p_push\n"
      "se vorn.s_se nyoro_stop\n"
      "se vorn.s_se p_ok\n"
      "se vorn.s_se p_push\n"
      "se vorn.s_se f_push\n"
      "fps 60\n"
      "se vorn.s_se nyoro_stop\n"
      "! se vorn.s_se p_ok\n"
      "se vorn.s_se nyoro_stop\n"
      "fps 17\n"
      "se vorn.s_se p_ok\n"
      "se vorn.s_se p_push\n"
      "se vorn.s_se nyoro_stop\n"
      "se vorn.s_se p_ok\n"
      "se vorn.s_se p_push\n"
      "se vorn.s_se nyoro_stop\n"
      "se vorn.s_se p_ok\n"
      "se vorn.s_se p_push\n"
      "se vorn.s_se nyoro_stop\n"
      "text vorn.panel.p1.lvl_txt Lvl.2\n"
      "text vorn.panel.p5.lvl_txt Lvl.2\n"
      "text vorn.panel.p6.lvl_txt Lvl.1\n"
      "!! se vorn.s_se braboo\n"
      "!! se vorn.s_se boo\n";
  expectTrace(trace, expected);
}

}  // namespace
}  // namespace yt
