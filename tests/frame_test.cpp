// The order-puzzle frame, driven through a four-panel fixture game
// (tests/frame_fixture) shown as the root's `vorn`.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/app_root.h"
#include "frame/frame.h"
#include "runtime/library.h"
#include "runtime/player/player.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "runtime/trace.h"
#include "tests/frame_fixture/fixture_game.h"
#include "tests/support/app_fixture.h"
#include "tests/support/trace_expect.h"

namespace yt {
namespace {

using fixture::FixtureContainer;
using fixture::itemLog;

std::filesystem::path freshDataDir() { return test::freshDataDir("yt_frame_test"); }

// ASSERT_NE returns from this helper only, so without a root no game is shown but the caller still
// runs on.
void showFixture(const std::string& cls = "FXT_CONTAINER") {
  ASSERT_NE(app::AppRoot::get(), nullptr);
  fixture::showGame(cls);
}
void leaveToTitle() { fixture::leaveGame(); }

// Shows a game before each test and gives the tests their shared steps: waitDealt() until panels
// can be tapped, then playTurn() for each placement. The item log is reached through a free
// function and is no part of the fixture, so SetUp empties it to keep an earlier test's entries
// out of the comparisons.
class FrameGame : public test::AppFixture {
 protected:
  FrameGame() : AppFixture("yt_frame_test") {}
  void SetUp() override {
    AppFixture::SetUp();
    // containerClass() is called here and not in the constructor, because a virtual call made
    // during construction would not reach a derived fixture's override.
    showFixture(containerClass());
    itemLog().clear();
  }
  virtual std::string containerClass() const { return "FXT_CONTAINER"; }

  // Null when there is no root or when vorn is of another class, for example after leaveToTitle().
  // Tests that keep the raw pointer past that point must also hold a shared pointer to the
  // container.
  FixtureContainer* game() const {
    auto* root = app::AppRoot::get();
    return root ? dynamic_cast<FixtureContainer*>(root->vorn()) : nullptr;
  }
  // Asks only for the frame's base class, so playTurn() also works in fixtures that show another
  // container.
  frame::GameContainer* anyGame() const {
    auto* root = app::AppRoot::get();
    return root ? dynamic_cast<frame::GameContainer*>(root->vorn()) : nullptr;
  }
  bool tickUntil(const std::function<bool()>& done, int within = 3000) {
    return AppFixture::tickUntil(done, within);
  }
  // Needs both conditions: retry already stands at "on" right after entry, before the deal, so its
  // label alone would end the wait too early.
  void waitDealt() {
    ASSERT_TRUE(tickUntil([&] {
      for (int i = 1; i <= 4; ++i) {
        if (labelOf("vorn.panel.p" + std::to_string(i)) != "on_stay") return false;
      }
      return labelOf("vorn.footer.retry") == "on";
    }));
  }
  // Taps panel n and runs frames until its turn has ended.
  void playTurn(int n) {
    tap("vorn.panel.p" + std::to_string(n) + ".p_btn");
    // A refused tap would leave vorn_chu at 0 and the wait below would end at once, as if the turn
    // had been played. The check also shows that the flag rises within the tap itself, before a
    // frame runs.
    ASSERT_EQ(anyGame()->vorn_chu, 1) << "panel " << n << " did not take the tap";
    ASSERT_TRUE(tickUntil([&] { return anyGame()->vorn_chu == 0; }));
  }
};

// --- the deal ------------------------------------------------------------------

TEST_F(FrameGame, EveryDealIsAPermutationAndEveryOrderOccurs) {
  // Maps each order seen to the number of deals that gave it; only the number of different keys
  // matters at the end.
  std::map<std::vector<int>, int> seen;
  for (int deal = 0; deal < 300; ++deal) {
    std::vector<int> order;
    ASSERT_TRUE(tickUntil([&] {
      for (int i = 1; i <= 4; ++i) {
        Clip* p = at("vorn.panel.p" + std::to_string(i));
        // The condition is polled again and again, so a panel is added only the first time it is
        // found past frame 1. The vector thus ends up in the order in which the panels were
        // revealed.
        if (p && p->currentFrame() > 1 && std::find(order.begin(), order.end(), i) == order.end()) {
          order.push_back(i);
        }
      }
      return labelOf("vorn.panel") == "on" && at("vorn.panel")->currentFrame() == 9;
    }));
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    // Sorting removes the order and leaves the membership: a panel missing from the deal would
    // make the list differ from 1, 2, 3, 4.
    ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3, 4})) << "deal " << deal;
    ++seen[order];
    // Retry deals again in the same container, so the loop gets 300 deals without showing the game
    // anew.
    tap("vorn.footer.retry.retry_btn");
  }
  // Four panels have 4! = 24 orders. With 300 independent uniform deals each order is expected
  // 12.5 times, and the chance of missing at least one is about 24 * (23/24)^300, or 7 in 100,000.
  EXPECT_EQ(seen.size(), 24u) << "a uniform shuffle reaches every order of four panels";
}

TEST_F(FrameGame, EntryAndDealStartTheGameAtRest) {
  tick(3);  // first frame, entry, game start
  FixtureContainer* g = game();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->entries, 1);
  // The music label goes through two steps: lvl0 at entry, then Lv1, which has sounded once by the
  // time the deal is over.
  EXPECT_EQ(g->now_bgm, Value("lvl0"));
  EXPECT_EQ(labelOf("vorn.footer.retry"), "on") << "the game start at entry enables retry";
  waitDealt();
  EXPECT_EQ(count("bgm Lv1"), 1);
  EXPECT_EQ(count("se vorn.s_se p_ok"), 4) << "one per revealed panel";
  EXPECT_EQ(g->currentFrame(), fixture::fixtureParams().frames.rest);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(g->level(i), Value(1));
    EXPECT_EQ(g->get("ppp" + std::to_string(i)), Value(1));
    // Panels count from 1 but the caps array from 0, hence i - 1.
    EXPECT_EQ(g->cap(i), fixture::fixtureParams().caps[i - 1]);
  }
}

// --- panels and the placing flag ---------------------------------------------

TEST_F(FrameGame, TapRecordsThePlacementAndLocksTheOtherPanels) {
  waitDealt();
  FixtureContainer* g = game();
  // Marks the end of the event log, so that events[from] is the first event the tap causes and
  // count(..., from) leaves out the sounds of the deal.
  size_t from = events.size();
  tap("vorn.panel.p3.p_btn");
  EXPECT_EQ(events[from], "se vorn.s_se p_push");
  EXPECT_EQ(labelOf("vorn.footer.f_skip"), "on");
  // The tap alone must have set all the state checked from here to the locked labels, since no
  // frame is run in between.
  EXPECT_EQ(g->get("ppp3"), Value(0));
  EXPECT_EQ(g->d_name, "p3");
  EXPECT_EQ(g->panel_zumi_i, 1);
  EXPECT_EQ(g->junban, (std::vector<std::string>{"p3"}));
  EXPECT_EQ(g->vorn_chu, 1);
  EXPECT_EQ(labelOf("vorn.panel.p3"), "go");
  for (int i : {1, 2, 4}) EXPECT_EQ(labelOf("vorn.panel.p" + std::to_string(i)), "kinshi");

  // A locked panel and the placed one ignore taps.
  tap("vorn.panel.p1.p_btn");
  tap("vorn.panel.p3.p_btn");
  EXPECT_EQ(g->junban.size(), 1u);
  EXPECT_EQ(count("se vorn.s_se p_push", from), 1);

  ASSERT_TRUE(tickUntil([&] { return g->vorn_chu == 0; }));
  EXPECT_EQ(textOf("vorn.panel.p3.junban_txt"), "01");
  for (int i : {1, 2, 4}) EXPECT_EQ(labelOf("vorn.panel.p" + std::to_string(i)), "on_stay");
  EXPECT_EQ(labelOf("vorn.panel.p3"), "go") << "a placed panel never returns to on_stay";
  playTurn(1);  // a panel back at on_stay listens again
  EXPECT_EQ(g->junban, (std::vector<std::string>{"p3", "p1"}));
  EXPECT_EQ(textOf("vorn.panel.p1.junban_txt"), "02");
}

// The end of a panel's "go" starts a turn only while vorn_chu is still raised. Here the flag is
// lowered by hand after the tap, so the panel plays to its last frame but the sequencer stays at
// "stay".
TEST_F(FrameGame, LoweredPlacingFlagKeepsGoFromStartingATurn) {
  waitDealt();
  tap("vorn.panel.p2.p_btn");
  game()->vorn_chu = 0;
  // A fixed number of frames, because the usual wait for vorn_chu == 0 would already be satisfied.
  tick(40);
  EXPECT_EQ(at("vorn.panel.p2")->currentFrame(), 53) << "the panel finished its go";
  EXPECT_EQ(count("se vorn.s_se shutsugen"), 0);
  EXPECT_EQ(labelOf("vorn.all.junban"), "stay");
}

TEST_F(FrameGame, RetryDuringGoStartsNoTurnAndResetsEverything) {
  waitDealt();
  FixtureContainer* g = game();
  // Holding the old tray keeps its memory from being reused, so a different address below proves
  // that a new clip was made.
  ClipPtr oldTray = at("vorn.panel")->shared_from_this();
  tap("vorn.panel.p2.p_btn");
  tick(3);  // still in "go"
  size_t from = events.size();
  tap("vorn.footer.retry.retry_btn");
  // Right after the tap, before any clip of the new game has run a frame.
  EXPECT_EQ(events[from], "stopall");
  EXPECT_EQ(events[from + 1], "se vorn.s_se f_push");
  EXPECT_NE(at("vorn.panel"), oldTray.get()) << "the tray is re-created";
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(g->get("ppp" + std::to_string(i)), Value(1));
    EXPECT_EQ(g->level(i), Value(1));
  }
  // The placement made before the retry is forgotten as well: p2 had been entered in junban by its
  // tap.
  EXPECT_TRUE(g->junban.empty());
  EXPECT_EQ(g->panel_zumi_i, 0);
  EXPECT_EQ(g->max_i, 0);
  EXPECT_EQ(g->t_max_i, 0);
  EXPECT_EQ(g->vorn_chu, 0);
  EXPECT_EQ(g->d_name, "");
  EXPECT_EQ(g->now_bgm, Value("Lv1"));
  EXPECT_EQ(g->gameStarts, 2);
  EXPECT_EQ(labelOf("vorn.footer.retry"), "off_stay");
  EXPECT_EQ(labelOf("vorn.footer.f_skip"), "off");

  // A second tap at once does nothing: the new retry button listens only
  // when the new tray has dealt.
  tap("vorn.footer.retry.retry_btn");
  // The retry handler logs "stopall" first, so a count of one shows that the second tap never
  // reached it.
  EXPECT_EQ(count("stopall", from), 1);

  waitDealt();
  EXPECT_EQ(count("se vorn.s_se shutsugen", from), 0) << "the old panel's go started no turn";
  EXPECT_EQ(count("bgm Lv1", from), 1);
  EXPECT_EQ(labelOf("vorn.footer.retry"), "on");
}

// --- the sequencer -----------------------------------------------------------

TEST_F(FrameGame, SequencerPlaysEntryThenEveryEarlierItemInPlacementOrder) {
  waitDealt();
  playTurn(3);
  EXPECT_EQ(itemLog(), (std::vector<std::string>{"p3.on"})) << "first turn: the entry only";
  playTurn(1);
  playTurn(4);
  playTurn(2);
  EXPECT_EQ(itemLog(), (std::vector<std::string>{"p3.on",                        //
                                                 "p1.on", "p3.step1",            //
                                                 "p4.on", "p3.rest", "p1.rest",  //
                                                 "p2.on", "p3.rest", "p1.rest", "p4.rest"}));
  EXPECT_EQ(count("se vorn.s_se shutsugen"), 4);
  // The deal has already sounded p_ok four times, once for each panel, so those are subtracted
  // before the turns are counted.
  EXPECT_EQ(count("se vorn.s_se p_ok") - 4, 3) << "p_ok after every turn but the last";
  EXPECT_EQ(game()->all()->kkk, 4);
}

// Runs the same steps against a container whose turns end with an extra pass over the placed
// items.
class HealGame : public FrameGame {
 protected:
  std::string containerClass() const override { return "FXH_CONTAINER"; }
};

TEST_F(HealGame, HealingPassPlaysEveryPlacedItemTheNewOneIncluded) {
  waitDealt();
  playTurn(2);
  EXPECT_EQ(itemLog(), (std::vector<std::string>{"p2.on", "p2.heal"}))
      << "first turn: the entry, then the pass over the one item placed";
  itemLog().clear();
  // Both flags are raised by hand before the second turn and must be back at 0 when it ends. The
  // log of that turn still holds p2's step and a heal for both items.
  anyGame()->set("skip1", 1);
  anyGame()->set("skip2", 1);
  playTurn(4);
  EXPECT_EQ(itemLog(), (std::vector<std::string>{"p4.on", "p2.step1", "p2.heal", "p4.heal"}));
  EXPECT_EQ(anyGame()->get("skip1"), Value(0)) << "a raised skip is used once";
  EXPECT_EQ(anyGame()->get("skip2"), Value(0));
  itemLog().clear();
  // With three items placed the turn logs one entry, two earlier items and three heals. The pass
  // follows placement order, so the newest item, p1, comes last.
  playTurn(1);
  EXPECT_EQ(itemLog(), (std::vector<std::string>{"p1.on", "p2.step2", "p4.rest",  //
                                                 "p2.heal", "p4.heal", "p1.heal"}));
  EXPECT_EQ(labelOf("vorn.all.junban"), "stay");
}

// --- final check, roll-call and verdict --------------------------------------

TEST_F(FrameGame, RollCallShowsOrderNumbersAndFinalLevels) {
  waitDealt();
  for (int n : {3, 1, 4, 2}) playTurn(n);
  FixtureContainer* g = game();
  // p2 showed only its entry: level 2 of 4.
  EXPECT_EQ(g->level(1), Value("MAX"));
  // p2 is placed last, so no later turn lets it play a step: it starts at 1 and its entry raises
  // it to 2.
  EXPECT_EQ(g->level(2), Value(2));
  EXPECT_EQ(g->level(3), Value("MAX"));
  EXPECT_EQ(g->level(4), Value("MAX"));
  EXPECT_EQ(g->max_i, 3);
  // The last turn ends before the roll call does, so the panel texts are read only after
  // game_owari is raised.
  ASSERT_TRUE(tickUntil([&] { return g->game_owari; }));
  // Indexed by panel, not by turn: with the taps 3, 1, 4, 2, panel 1 was second, panel 2 fourth,
  // panel 3 first and panel 4 third.
  const char* order[] = {"02", "04", "01", "03"};
  for (int i = 1; i <= 4; ++i) {
    std::string p = "vorn.panel.p" + std::to_string(i);
    EXPECT_EQ(textOf(p + ".junban_txt"), order[i - 1]);
    EXPECT_EQ(textOf(p + ".lvl_txt"), i == 2 ? "Lvl.2" : "Lvl.MAX");
    EXPECT_EQ(labelOf(p + ".panel.p"), i == 2 ? "" : "max");
  }
  EXPECT_EQ(g->t_max_i, 3);
  // In the sum a level at MAX counts as 2, 4, 3 or 2 for panels 1 to 4, while p2 adds its plain 2.
  EXPECT_EQ(count("se vorn.s_se boo"), 1) << "2 + 2 + 3 + 2 = 9 is below 11";
  EXPECT_EQ(labelOf("vorn.footer.retry"), "tenmetsu");
  EXPECT_EQ(itemLog().back(), "p4.rest") << "not all at MAX: no gattai";
}

TEST_F(FrameGame, AllMaxPlaysTheSceneEndingWhichSendsTheTrayToFinish) {
  waitDealt();
  for (int n : {1, 2, 3, 4}) playTurn(n);
  FixtureContainer* g = game();
  EXPECT_EQ(g->max_i, 4);
  // Read straight after the last turn, so the move to "gattai" must have been made by the time
  // vorn_chu falls.
  EXPECT_EQ(labelOf("vorn.all"), "gattai");
  ASSERT_TRUE(tickUntil([&] { return g->game_owari; }));
  EXPECT_EQ(itemLog().back(), "gattai");
  // The total of 11 is the lowest one that gives neither sound.
  EXPECT_EQ(count("se vorn.s_se braboo") + count("se vorn.s_se boo"), 0) << "2 + 4 + 3 + 2 = 11";
  EXPECT_EQ(g->t_max_i, 4);
}

TEST_F(FrameGame, AllMaxEndingWaitsForTheGamesOwnCondition) {
  waitDealt();
  // With burst set the game's own condition holds back the scene ending although all four levels
  // are at MAX, and the tray goes to "finish" directly.
  game()->set("burst", 1);
  for (int n : {1, 2, 3, 4}) playTurn(n);
  EXPECT_EQ(game()->max_i, 4);
  EXPECT_NE(labelOf("vorn.all"), "gattai");
  EXPECT_EQ(labelOf("vorn.panel"), "finish");
}

// The sum has three ranges: up to 10 sounds boo, 11 to 15 sounds nothing, and 16 or more sounds
// braboo. The cases sit on both sides of each border.
TEST_F(FrameGame, VerdictBoundariesOfTheLevelSum) {
  struct Case {
    std::vector<Value> levels;
    const char* sound;  // nullptr: nothing
  };
  // Only the text MAX is replaced by the panel's own value; numbers are added as they are, even a
  // 5. So {MAX, 5, 5, 4} gives 2 + 5 + 5 + 4 = 16.
  const std::vector<Case> cases = {
      {{3, 3, 2, 2}, "boo"},                    // 10
      {{3, 3, 3, 2}, nullptr},                  // 11
      {{4, 4, 4, 3}, nullptr},                  // 15
      {{4, 4, 4, 4}, "braboo"},                 // 16
      {{"MAX", "MAX", "MAX", "MAX"}, nullptr},  // 2 + 4 + 3 + 2 = 11
      {{"MAX", 5, 5, 4}, "braboo"},             // 2 + 14 = 16
      {{1, 1, 1, 1}, "boo"},                    // 4
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levels[0].toText() + "," + c.levels[1].toText() + "," + c.levels[2].toText() +
                 "," + c.levels[3].toText());
    waitDealt();
    FixtureContainer* g = game();
    // Levels are written directly and the tray is sent to "finish" by hand, so the verdict is
    // tested without any turns, and no panel has an order number.
    for (int i = 1; i <= 4; ++i) g->setLevel(i, c.levels[i - 1]);
    size_t from = events.size();
    at("vorn.panel")->gotoAndPlay("finish");
    ASSERT_TRUE(tickUntil([&] { return g->game_owari; }));
    // The condition is a bool that compares as 1 or 0, so this expects exactly one braboo for that
    // case and none for the others. A null sound stops at the first operand and never reaches
    // std::string.
    EXPECT_EQ(count("se vorn.s_se braboo", from), c.sound && std::string(c.sound) == "braboo");
    EXPECT_EQ(count("se vorn.s_se boo", from), c.sound && std::string(c.sound) == "boo");
    for (int i = 1; i <= 4; ++i) {
      std::string shown = c.levels[i - 1] == Value("MAX") ? "Lvl.MAX"
                                                          : "Lvl." + c.levels[i - 1].toText();
      EXPECT_EQ(textOf("vorn.panel.p" + std::to_string(i) + ".lvl_txt"), shown);
      EXPECT_EQ(textOf("vorn.panel.p" + std::to_string(i) + ".junban_txt"), "")
          << "a panel never placed shows no order number";
    }
    EXPECT_EQ(labelOf("vorn.footer.retry"), "tenmetsu");
    // The verdict is on screen too, beside the blinking retry button.
    const char* badge = !c.sound                           ? "<none>"
                        : std::string(c.sound) == "braboo" ? "BRAVO!"
                                                           : "BOO...";
    EXPECT_EQ(textOf("vorn.footer.verdict.label"), badge);
    // This tap also prepares the next case: it restarts the game, and the next round's waitDealt()
    // waits for the new tray.
    tap("vorn.footer.retry.retry_btn");
    EXPECT_EQ(at("vorn.footer.verdict"), nullptr) << "the new game shows no verdict";
  }
}

// Switching effects off must silence only the sound. Four levels of 4 add up to 16, the lowest
// total for BRAVO!, and the badge still appears.
TEST_F(FrameGame, VerdictIsShownWithEffectsOff) {
  app::AppRoot::get()->se_on = false;
  waitDealt();
  FixtureContainer* g = game();
  for (int i = 1; i <= 4; ++i) g->setLevel(i, 4);
  at("vorn.panel")->gotoAndPlay("finish");
  ASSERT_TRUE(tickUntil([&] { return g->game_owari; }));
  EXPECT_EQ(count("se vorn.s_se braboo"), 0);
  EXPECT_EQ(textOf("vorn.footer.verdict.label"), "BRAVO!");
}

TEST(PanelOrderText, TwoDigitsFromOneToTen) {
  auto panel = std::make_shared<frame::PanelButton>(fixture::fixtureParams());
  // The stored value is the order number plus 100, and the text is its last two digits: 101 gives
  // 01 and 110 gives 10. Zero means never placed and gives an empty text.
  const std::pair<int, const char*> cases[] = {{101, "01"}, {109, "09"}, {110, "10"}, {0, ""}};
  for (auto [own, shown] : cases) {
    panel->panel_zumi_i = own;
    EXPECT_EQ(panel->orderText(), shown);
  }
  // A two-digit name checks that number() reads all the digits after the letter and not just one.
  panel->setName("p10");
  EXPECT_EQ(panel->number(), 10);
  panel->setName("p3");
  EXPECT_EQ(panel->number(), 3);
}

// --- fast-forward --------------------------------------------------------------

TEST_F(FrameGame, FastForwardOnOffAndEndedByTheTurn) {
  waitDealt();
  EXPECT_EQ(labelOf("vorn.footer.f_skip"), "off");
  tap("vorn.panel.p1.p_btn");
  EXPECT_EQ(labelOf("vorn.footer.f_skip"), "on");
  // Taken after the panel tap, so the next two events belong to the skip button: its sound first,
  // then the change of rate.
  size_t from = events.size();
  tap("vorn.footer.f_skip.skip_btn");
  EXPECT_EQ(events[from], "se vorn.s_se f_push");
  EXPECT_EQ(events[from + 1], "fps 60");
  EXPECT_EQ(labelOf("vorn.footer.f_skip"), "on_push");
  tap("vorn.footer.f_skip.skip_push_btn");
  EXPECT_EQ(events.back(), "fps 17");
  EXPECT_EQ(labelOf("vorn.footer.f_skip"), "on");
  tap("vorn.footer.f_skip.skip_btn");
  EXPECT_EQ(stage().frameRate(), 60);
  // fps_i keeps the game's normal rate while the stage runs at 60, which leaves a value to return
  // to when fast-forward ends.
  EXPECT_EQ(game()->fps_i, 17) << "the button never writes fps_i";
  ASSERT_TRUE(tickUntil([&] { return game()->vorn_chu == 0; }));
  EXPECT_EQ(stage().frameRate(), 17) << "the end of the turn ends fast-forward";
  EXPECT_EQ(labelOf("vorn.footer.f_skip"), "off");
  EXPECT_EQ(events.back(), "se vorn.s_se p_ok");
}

TEST_F(FrameGame, RetryEndsFastForward) {
  waitDealt();
  tap("vorn.panel.p1.p_btn");
  tap("vorn.footer.f_skip.skip_btn");
  ASSERT_EQ(stage().frameRate(), 60);
  // No turn ends here and no frame runs before the checks, so the retry itself must bring the rate
  // and the button back.
  tap("vorn.footer.retry.retry_btn");
  EXPECT_EQ(stage().frameRate(), 17);
  EXPECT_EQ(game()->fps_i, 17);
  EXPECT_EQ(labelOf("vorn.footer.f_skip"), "off");
}

// --- level-ups and music -------------------------------------------------------

TEST_F(FrameGame, SixthLevelUpOnChangesTheMusicAndRetryStartsTheCountAgain) {
  waitDealt();
  for (int n : {1, 2, 3, 4}) playTurn(n);
  FixtureContainer* g = game();
  // A level-up is counted when its effect reaches the sound frame, later than the level itself
  // rises, so the wait asks for the count as well as for the end of the game.
  ASSERT_TRUE(tickUntil([&] { return g->game_owari && g->lvl_count == 7; }));
  EXPECT_EQ(count("se vorn.s_se lv_up"), 7);
  EXPECT_EQ(count("bgm Lv2"), 2) << "the sixth and the seventh";
  int sixth = -1;
  for (int i = 0, seen = 0; i < static_cast<int>(events.size()); ++i) {
    // The counter moves only when the event matches, because && skips the right side otherwise;
    // the index kept is that of the sixth lv_up.
    if (events[i] == "se vorn.s_se lv_up" && ++seen == 6) sixth = i;
  }
  EXPECT_EQ(indexOf("bgm Lv2"), sixth + 1) << "the first Lv2 follows the sixth lv_up";
  EXPECT_EQ(g->now_bgm, Value("Lv2"));

  size_t from = events.size();
  tap("vorn.footer.retry.retry_btn");
  EXPECT_EQ(g->lvl_count, 0);
  EXPECT_EQ(g->now_bgm, Value("Lv1"));
  waitDealt();
  for (int n : {1, 2, 3}) playTurn(n);  // three turns: four level-ups
  // Gives effects still on screen after the third turn time to sound and be counted. Four stays
  // below six, so Lv2 must not start.
  tick(30);
  EXPECT_EQ(count("se vorn.s_se lv_up", from), 4);
  EXPECT_EQ(count("bgm Lv2", from), 0);
}

// Follows one marker through its stages: the level rises first, the effect appears on the root,
// and only at its sound frame does lvl_count go up.
TEST_F(FrameGame, MarkerRaisesItsLevelAndShowsAnEffectOnTheRoot) {
  waitDealt();
  FixtureContainer* g = game();
  tap("vorn.panel.p1.p_btn");
  ASSERT_TRUE(tickUntil([&] { return g->level(1) == Value(2); }));
  // The level can change a frame before the effect is found on the root, so one more frame is run.
  tick();
  Clip* effect = at("m1");
  ASSERT_NE(effect, nullptr) << "the effect is named after the marker, on the root";
  EXPECT_EQ(effect->className(), "LEVEL_UP_FXT");
  // The last child in the list is drawn over the others.
  EXPECT_EQ(stage().root()->children().back().get(), effect) << "topmost";
  EXPECT_EQ(g->lvl_count, 0) << "counted at the effect's sound frame";
  ASSERT_TRUE(tickUntil([&] { return at("m1") == nullptr; }));
  EXPECT_EQ(g->lvl_count, 1);
  EXPECT_EQ(count("se vorn.s_se lv_up"), 1);
}

TEST_F(FrameGame, MarkerNamedLikeNoLevelOnlyShowsItsEffect) {
  // A name beginning with "b" is no level; its effect is no hidden copy
  // either: it sounds and removes itself like any other.
  waitDealt();
  FixtureContainer* g = game();
  ClipPtr marker = createClip("LEVELUP");
  marker->setName("b2");
  marker->setPosition(30, 40);
  // The marker is put into p1's scene by hand, without a tap, so no other marker can account for
  // the sound and the count below.
  at("vorn.all.p1")->addChild(marker);
  ASSERT_TRUE(tickUntil([&] { return at("b2") != nullptr; }, 5));
  EXPECT_TRUE(at("b2")->isPlaying());
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(g->level(i), Value(1));
  ASSERT_TRUE(tickUntil([&] { return at("b2") == nullptr; }, 40)) << "it removes itself";
  EXPECT_EQ(count("se vorn.s_se lv_up"), 1);
  EXPECT_EQ(g->lvl_count, 1);
}

TEST_F(FrameGame, MarkerLeavesALevelAtMax) {
  waitDealt();
  FixtureContainer* g = game();
  g->setLevel(1, "MAX");
  tap("vorn.panel.p1.p_btn");
  // Waits for the effect and not for a level, since the level is not going to change. The marker
  // still shows its effect at MAX but must not overwrite the text with a number.
  ASSERT_TRUE(tickUntil([&] { return at("m1") != nullptr; }));
  EXPECT_EQ(g->level(1), Value("MAX"));
}

// The effect hangs on the root and not in the tray, so a retry does not remove it. It must play
// out without a sound and without adding to the new game's count.
TEST_F(FrameGame, EffectMadeBeforeARetryMakesNoCallInTheNewGame) {
  waitDealt();
  FixtureContainer* g = game();
  tap("vorn.panel.p1.p_btn");
  ASSERT_TRUE(tickUntil([&] { return g->level(1) == Value(2); }));
  tick();
  // Without an effect on screen at the retry, the checks below would pass without testing
  // anything.
  ASSERT_NE(at("m1"), nullptr);
  size_t from = events.size();
  tap("vorn.footer.retry.retry_btn");
  ASSERT_TRUE(tickUntil([&] { return at("m1") == nullptr; }));
  EXPECT_EQ(count("se vorn.s_se lv_up", from), 0);
  EXPECT_EQ(g->lvl_count, 0);
}

TEST_F(FrameGame, EffectOutlivingAReturnToTheTitleMakesNoCall) {
  waitDealt();
  FixtureContainer* g = game();
  // Keeps the container alive after it has left the stage, so that g can still be read at the end.
  ClipPtr keep = g->shared_from_this();
  tap("vorn.panel.p1.p_btn");
  ASSERT_TRUE(tickUntil([&] { return g->level(1) == Value(2); }));
  tick();
  ASSERT_NE(at("m1"), nullptr);
  size_t from = events.size();
  leaveToTitle();
  // The effect needs no live game to finish: it must be gone within 100 frames even though its
  // game has been left.
  ASSERT_TRUE(tickUntil([&] { return at("m1") == nullptr; }, 100)) << "it still removes itself";
  EXPECT_EQ(count("se vorn.s_se lv_up", from), 0);
  EXPECT_EQ(g->lvl_count, 0);
  EXPECT_NE(at("vorn")->className(), "FXT_CONTAINER");
}

TEST_F(FrameGame, MusicLabelMovesWhileMusicIsOff) {
  app::AppRoot::get()->bgm_on = false;
  waitDealt();
  FixtureContainer* g = game();
  EXPECT_EQ(count("bgm Lv1"), 0);
  // The label moves on although nothing has sounded, which is what lets the game start the right
  // piece later.
  EXPECT_EQ(g->now_bgm, Value("Lv1"));
  // Switching music on plays the piece the game has reached.
  app::AppRoot::get()->bgm_on = true;
  g->bgm_F(g->now_bgm.toText());
  EXPECT_EQ(events.back(), "bgm Lv1");
  stage().deactivate();
  stage().activate();
  EXPECT_EQ(events.back(), "bgm Lv1") << "the root resumes the game's music";
}

TEST_F(FrameGame, EffectsAreSilentWhileEffectsAreOff) {
  app::AppRoot::get()->se_on = false;
  // The deal reveals four panels, each of which would sound p_ok with effects on.
  waitDealt();
  EXPECT_EQ(count("se vorn.s_se p_ok"), 0);
}

// --- the stop-all registry -----------------------------------------------------

TEST_F(FrameGame, EveryStoppableClipRegistersOncePerGame) {
  waitDealt();
  FixtureContainer* g = game();
  // Collects the registry into a set, because the order of registration does not matter here.
  auto registered = [&] {
    std::set<Clip*> s;
    for (auto& c : g->mc_array) s.insert(c.get());
    return s;
  };
  std::set<Clip*> expected = {at("vorn.all"),    at("vorn.panel"),  at("vorn.all.junban"),
                              at("vorn.all.p1"), at("vorn.all.p2"), at("vorn.all.p3"),
                              at("vorn.all.p4")};
  // The set would hide a clip registered twice, so the size of the array is compared as well:
  // seven clips, seven entries.
  EXPECT_EQ(g->mc_array.size(), expected.size());
  EXPECT_EQ(registered(), expected);
  playTurn(2);  // replays of first frames do not register again
  EXPECT_EQ(g->mc_array.size(), expected.size());

  tap("vorn.footer.retry.retry_btn");
  // The clips are looked up again after the tap, since a retry creates new ones and the old
  // pointers no longer name what is on the stage.
  std::set<Clip*> fresh = {at("vorn.all"),    at("vorn.panel"),  at("vorn.all.junban"),
                           at("vorn.all.p1"), at("vorn.all.p2"), at("vorn.all.p3"),
                           at("vorn.all.p4")};
  EXPECT_EQ(registered(), fresh) << "the registry holds only the new game's clips";
  // Stopping goes through the registry, so a clip missing from it would be left playing.
  g->all_mc_stop_F();
  for (Clip* c : fresh) EXPECT_FALSE(c->isPlaying());
}

TEST_F(FrameGame, ClipsOfALeftGameDoNothing) {
  waitDealt();
  // The tray, the panel and the container are all held across the return to the title, so the
  // calls below act on clips that still exist but belong to no running game.
  ClipPtr tray = at("vorn.panel")->shared_from_this();
  ClipPtr panel = at("vorn.panel.p1")->shared_from_this();
  FixtureContainer* g = game();
  ClipPtr keep = g->shared_from_this();
  leaveToTitle();
  EXPECT_EQ(frame::liveGame(*panel), nullptr);
  // Calls the handler directly, because a tap needs the panel to be on the stage. With liveGame()
  // null it must return without recording a placement.
  static_cast<frame::PanelButton&>(*panel).click_F();
  EXPECT_TRUE(g->junban.empty());
  EXPECT_EQ(g->vorn_chu, 0);
}

// --- the whole story through the headless player ------------------------------

TEST(FramePlayer, ScriptedGameShowsTheRollCallAndVerdict) {
  auto dir = freshDataDir();
  player::Hooks hooks;
  hooks.start = [&] {
    app::configure({1, dir.string(), "en"});
    app::start();
    showFixture();
  };
  hooks.quit = [] { app::quit(); };
  std::ostringstream out, err;
  // Before each later tap the script waits for a panel to return to on_stay, because locked panels
  // ignore taps during a turn. The order 3, 1, 4, 2 leaves p2 at level 2, which leads to boo.
  std::istringstream script(
      "until vorn.panel.p4 label on_stay\n"
      "until vorn.footer.retry label on\n"
      "tap vorn.panel.p3.p_btn\n"
      "until vorn.panel.p1 label on_stay\n"
      "tap vorn.panel.p1\n"
      "until vorn.panel.p4 label on_stay\n"
      "tap vorn.panel.p4.p_btn\n"
      "until vorn.panel.p2 label on_stay\n"
      "tap vorn.panel.p2.p_btn\n"
      "until vorn.footer.retry label tenmetsu\n");
  int rc;
  {
    // The inner scope destroys the player before the application is quit; the streams and the
    // return code live outside it and can be read afterwards.
    player::Player p(hooks, out, err);
    rc = p.run(script);
  }
  app::quit();
  std::filesystem::remove_all(dir);
  // Checked only after the application has quit and the directory is removed, so a failing script
  // leaves no data behind.
  ASSERT_EQ(rc, 0) << err.str();
  // The roll call in tap order, then every level and the verdict.
  const char* expected =
      "bgm Lv1\n"
      "se vorn.s_se p_push\n"
      "text vorn.panel.p3.junban_txt 01\n"
      "se vorn.s_se shutsugen\n"
      "text vorn.panel.p1.junban_txt 02\n"
      "text vorn.panel.p4.junban_txt 03\n"
      "text vorn.panel.p2.junban_txt 04\n"
      "text vorn.panel.p1.lvl_txt Lvl.MAX\n"
      "text vorn.panel.p2.lvl_txt Lvl.2\n"
      "text vorn.panel.p3.lvl_txt Lvl.MAX\n"
      "text vorn.panel.p4.lvl_txt Lvl.MAX\n"
      "se vorn.s_se boo\n";
  // An empty result means a match; otherwise it holds the text of the failure. The expected lines
  // name milestones only, for example p_push once although four panels are tapped.
  std::string failure = expect::checkTrace(out.str(), expected);
  EXPECT_TRUE(failure.empty()) << failure;
}

}  // namespace
}  // namespace yt
