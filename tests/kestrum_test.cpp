// KESTRUM's turn phase through its C++ API: whole games in many placement
// orders (eight turns, one end_F each, the sounds every game makes), the
// boss's stomps, waits and summons, the sea and the tower, the woods' bomb
// window, the harbour and the rock waiting for their flags, the castle's
// fight with the winged monster in each of its branches, and the status
// bar's services.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_root.h"
#include "frame/order_sequencer.h"
#include "frame/turn_scene.h"
#include "games/kestrum/kestrum_container.h"
#include "runtime/stage.h"
#include "runtime/store.h"
#include "runtime/text_field.h"
#include "tests/support/app_fixture.h"

namespace yt {

// Levels and flags read as the game shows them in a failure.
static void PrintTo(const Value& v, std::ostream* os) { *os << v.toText(); }

namespace {

using kestrum::KestrumContainer;
using Order = std::vector<int>;

std::string describe(const Order& order) {
  std::ostringstream s;
  for (int n : order) s << n;
  return s.str();
}

class Kestrum : public test::AppFixture {
 protected:
  Kestrum() : AppFixture("yattsu_kestrum") {}
  void SetUp() override {
    AppFixture::SetUp();
    tap("vorn.btn_kestrum");
    ASSERT_NE(game(), nullptr);
  }

  KestrumContainer* game() const {
    auto* root = app::AppRoot::get();
    return root ? dynamic_cast<KestrumContainer*>(root->vorn()) : nullptr;
  }
  double num(const std::string& key) const { return game()->flag(key); }
  Value level(int n) const { return game()->get("m" + std::to_string(n)); }
  int turnsEnded() const { return game()->all() ? game()->all()->kkk : -1; }
  static std::string panel(int n) { return "vorn.panel.p" + std::to_string(n); }

  // Taps panel n once it takes taps and runs frames until its turn has ended.
  void playTurn(int n) {
    ASSERT_TRUE(tickUntil([&] { return labelOf(panel(n)) == "on_stay"; }))
        << "panel " << n << " never free";
    const int before = turnsEnded();
    tap(panel(n) + ".p_btn");
    ASSERT_EQ(game()->d_name, "p" + std::to_string(n));
    ASSERT_TRUE(tickUntil([&] { return turnsEnded() == before + 1; }))
        << "turn of panel " << n << " never ended";
  }
  // Plays a whole game in `order`: its turns, the roll-call and the hero.
  void playGame(const Order& order) {
    gameStart = events.size();
    for (size_t i = 0; i < order.size(); ++i) {
      playTurn(order[i]);
      if (HasFatalFailure()) return;
      if (i == 0) turnOne = events.size();
    }
    ASSERT_TRUE(tickUntil([&] { return labelOf("vorn.footer.retry") == "tenmetsu"; }))
        << "the game never ended";
  }
  // The first turns of a game, then frames until the boss rests.
  void playTurns(const Order& order) {
    for (int n : order) {
      playTurn(n);
      if (HasFatalFailure()) return;
    }
  }
  void retry() {
    tap("vorn.footer.retry");
    ASSERT_TRUE(tickUntil([&] { return labelOf("vorn.footer.retry") == "on"; }));
  }
  // Plays a whole game in `order`, after a retry when this test has played
  // one already.
  void playAnotherGame(const Order& order) {
    if (gamesPlayed_++ > 0) {
      retry();
      if (HasFatalFailure()) return;
    }
    playGame(order);
  }
  Value stored(const std::string& key) const { return Store::open("kestrum").get(key); }

  size_t gameStart = 0;  // where the trace stood when the last game's turns began
  size_t turnOne = 0;    // where the trace stood when its first turn ended

 private:
  int gamesPlayed_ = 0;
};

// Every order: eight turns, each ended once by the boss; the sounds of a
// whole game; 21 frames per second from the first end of a turn on.
TEST_F(Kestrum, EveryOrderPlaysEightTurnsToTheEnd) {
  std::vector<Order> orders = {{1, 2, 3, 4, 5, 6, 7, 8}, {8, 7, 6, 5, 4, 3, 2, 1},
                               {7, 8, 1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1, 8, 7},
                               {5, 4, 2, 1, 3, 7, 6, 8}, {3, 1, 7, 5, 4, 2, 6, 8}};
  std::mt19937 rng(20261227);
  for (int i = 0; i < 10; ++i) {
    Order o(8);
    std::iota(o.begin(), o.end(), 1);
    std::shuffle(o.begin(), o.end(), rng);
    orders.push_back(o);
  }
  for (const Order& order : orders) {
    SCOPED_TRACE("order " + describe(order));
    const size_t from = events.size();  // the retry's deal counts
    playAnotherGame(order);
    if (HasFatalFailure()) return;
    EXPECT_EQ(turnsEnded(), 8);
    EXPECT_EQ(count("se vorn.s_se p_over", from), 24) << "8 deals, 8 ends of turns, 8 roll-calls";
    EXPECT_EQ(count("se vorn.s_se slow", from), 11) << "8 taps and 3 thrown slimes";
    EXPECT_EQ(count("se vorn.s_se shutsugen", from), 8);
    EXPECT_EQ(count("fps 17", turnOne), 0);
    EXPECT_EQ(stage().frameRate(), 21);
    EXPECT_EQ(num("zako"), 3);
    for (int n = 1; n <= 8; ++n) {
      const Value v = level(n);
      EXPECT_TRUE(v == Value("MAX") || (v.isNumber() && v.toNumber() < game()->cap(n)))
          << "m" << n << " = " << v.toText();
    }
  }
}

TEST_F(Kestrum, TheBossStompsUntilTheSeaStandsInTheTrench) {
  struct Case {
    Order order;
    double mizo;
    Value m7;
  };
  // Sea in turn 1: gone into the lake before the boss plays, dried later.
  // Sea in turn 3: two stomps, then waits. Sea in turn 5: four stomps.
  const Case cases[] = {{{7, 1, 2, 3, 4, 5, 6, 8}, 4, 0},
                        {{1, 2, 7, 3, 4, 5, 6, 8}, 2, "MAX"},
                        {{1, 2, 3, 4, 7, 5, 6, 8}, 4, "MAX"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("order " + describe(c.order));
    playAnotherGame(c.order);
    if (HasFatalFailure()) return;
    EXPECT_EQ(num("mizo"), c.mizo);
    EXPECT_EQ(count("se vorn.s_se doshin", gameStart), static_cast<int>(c.mizo));
    EXPECT_EQ(level(7), c.m7);
  }
}

TEST_F(Kestrum, TheEighthTurnEndsThroughTheBossIdling) {
  playTurns({1, 2, 3, 4, 5, 6, 7});
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(at("vorn.all.boss.boss")->currentFrame(), 83);
  playTurn(8);
  EXPECT_EQ(at("vorn.all.boss.boss")->currentFrame(), 84);
}

TEST_F(Kestrum, TheTowerIsFelledSwallowedSunkOrLeftStanding) {
  struct Case {
    Order order;
    Value m8;
    bool felled;
  };
  const Case cases[] = {
      {{8, 1, 2, 3, 4, 5, 6, 7}, 0, true},       // four floors, then the fourth stomp
      {{1, 2, 3, 4, 8, 5, 6, 7}, 0, true},       // the full dry trench swallows it
      {{1, 2, 3, 4, 7, 8, 5, 6}, 0, false},      // sea in the full trench: it sinks
      {{8, 7, 1, 2, 3, 4, 5, 6}, "MAX", false},  // the boss waits: four floors stand
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("order " + describe(c.order));
    playAnotherGame(c.order);
    if (HasFatalFailure()) return;
    EXPECT_EQ(level(8), c.m8);
    EXPECT_EQ(count("store kestrum waki_p30 true", gameStart) > 0, c.felled);
  }
}

TEST_F(Kestrum, AFelledTowerSavesTheMarkAtEveryLaterStep) {
  playGame({8, 1, 2, 3, 4, 5, 6, 7});
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(count("store kestrum waki_p30 true"), 4) << "its steps in turns 5 to 8";
  EXPECT_TRUE(stored("waki_p30").same(Value(true)));
}

TEST_F(Kestrum, TheCastleBurnsIsStruckOrSortiesByItsSteps) {
  struct Case {
    Order order;
    double houkai, husho, saishu;
    Value m6;
  };
  const Case cases[] = {
      {{1, 2, 3, 4, 5, 6, 7, 8}, 1, 0, 0, 0},      // turn 6: two steps, it burns
      {{1, 2, 3, 4, 6, 5, 7, 8}, 0, 1, 1, 4},      // turn 5: three steps
      {{1, 2, 3, 6, 4, 5, 7, 8}, 0, 1, 1, "MAX"},  // turn 4: four steps
      {{1, 2, 6, 3, 4, 5, 7, 8}, 0, 1, 1, "MAX"},  // turn 3: five steps, the sortie
      {{1, 2, 3, 4, 5, 7, 6, 8}, 0, 0, 0, 2},      // turn 7: no fight
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("order " + describe(c.order));
    playAnotherGame(c.order);
    if (HasFatalFailure()) return;
    EXPECT_EQ(num("houkai"), c.houkai);
    EXPECT_EQ(num("zako01_husho"), c.husho);
    EXPECT_EQ(num("saishu_ok"), c.saishu);
    EXPECT_EQ(level(6), c.m6);
  }
  EXPECT_TRUE(stored("waki_p20").same(Value(true)));
}

TEST_F(Kestrum, TheSortieBringsTheOrbOnlyToABlockedDungeon) {
  struct Case {
    Order order;
    double tosenbo;
    bool orb;
    Value m2;
  };
  const Case cases[] = {
      // Rock and treasure early: the block stands before the sortie of turn 8.
      {{6, 4, 5, 2, 1, 3, 7, 8}, 1, true, "MAX"},
      // The block goes up in turn 4 before the dungeon is placed: the sortie
      // of turn 8 brings the orb, and only the orb raises the dungeon, once.
      {{6, 4, 5, 1, 2, 3, 7, 8}, 1, true, 2},
      // No block: the sortie comes and brings nothing.
      {{6, 2, 1, 3, 7, 8, 4, 5}, 0, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("order " + describe(c.order));
    playAnotherGame(c.order);
    if (HasFatalFailure()) return;
    EXPECT_EQ(num("saishu_ok"), 1) << "the sortie";
    EXPECT_EQ(num("tosenbo"), c.tosenbo);
    EXPECT_EQ(game()->get("orb_ok"), Value(c.orb));
    EXPECT_EQ(level(2), c.m2);
  }
}

TEST_F(Kestrum, TheWoodsBombGoesOffOnlyInItsWindowWithTheSea) {
  // Woods in turn 1, sea in turn 4: the third stomp readies the bomb, the
  // fourth does not come, and every reaction of the woods from the sea's
  // turn on bombs.
  playGame({1, 2, 3, 7, 4, 5, 6, 8});
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(num("bomb_ready_ok"), 1);
  EXPECT_EQ(count("se vorn.s_se bokan"), 5) << "turns 4 to 8";
  EXPECT_EQ(level(1), Value("MAX"));
}

TEST_F(Kestrum, WoodsAfterThreeStompsCrackAtOnce) {
  playGame({2, 3, 4, 1, 5, 6, 7, 8});
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(num("woodsfoll"), 0);
  EXPECT_EQ(num("korokoro_ok"), 1);
  EXPECT_EQ(num("bomb_ready_ok"), 0);
  EXPECT_EQ(level(1), Value(2));
}

TEST_F(Kestrum, TheHarbourWaitsForTheLogAndTheWater) {
  // The harbour first, the woods later: it waits for the log; with the sea
  // after the third stomp it floats the barge, builds both ships and the
  // settlers come.
  playAnotherGame({3, 1, 2, 7, 4, 5, 6, 8});
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(num("hashike"), 1);
  EXPECT_EQ(num("ikada"), 1);
  EXPECT_EQ(num("hosen"), 1);
  EXPECT_EQ(level(3), Value("MAX"));
  // The sea before any stomp dries in the lake: no barge, no ship.
  playAnotherGame({7, 3, 1, 2, 4, 5, 6, 8});
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(num("hashike"), 0);
  EXPECT_EQ(num("ikada"), 0);
  EXPECT_EQ(num("hosen"), 0);
}

TEST_F(Kestrum, TheRockWaitsForTheTreasureAndBlocksAFreeDungeonAlone) {
  playTurns({4, 1, 3});
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(num("takara"), 0);
  EXPECT_EQ(level(4), Value(1)) << "it waits at its opening";
  playTurns({5, 6});  // the treasure opens it; the next turn blocks
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(num("tosenbo"), 1);
  EXPECT_EQ(level(4), Value(3));
  EXPECT_EQ(level(2), Value(1)) << "the dungeon is not placed";
}

TEST_F(Kestrum, TheDungeonReactsRightAfterTheRockInTheTurnOfTheBlock) {
  // Placed 4, 5, 2: in turn 4 the rock blocks and the dungeon reacts next.
  playGame({4, 5, 2, 1, 3, 6, 7, 8});
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(level(2), Value("MAX"));
}

TEST_F(Kestrum, StatusBarShowsTheMembersAndTheHearts) {
  KestrumContainer& g = *game();
  g.set("coin_i", 30);
  g.st_set_F("coin", -30);
  EXPECT_EQ(dynamic_cast<TextField*>(at("vorn.yuusha_st.coin_txt"))->text(), "0");
  g.set("heart_full", 4);
  g.set("heart", 2);
  g.heart_set_F();
  const char* expected[] = {"on", "on", "off", "off", "no", "no"};
  for (int i = 1; i <= 6; ++i)
    EXPECT_EQ(labelOf("vorn.yuusha_st.heart" + std::to_string(i)), expected[i - 1]) << i;
}

TEST_F(Kestrum, FastForwardEndsAtTheEndOfTheTurnAndShakesOnce) {
  ASSERT_TRUE(tickUntil([&] { return labelOf(panel(1)) == "on_stay"; }));
  tap(panel(1) + ".p_btn");
  tap("vorn.footer.f_skip");
  ASSERT_EQ(stage().frameRate(), 60);
  Clip* scene = at("vorn.all");
  const double restX = scene->x();
  int moves = 0;
  double last = restX;
  ASSERT_TRUE(tickUntil([&] {
    if (scene->x() != last) ++moves;
    last = scene->x();
    return turnsEnded() == 1;
  }));
  EXPECT_EQ(moves, 2) << "one swing, then back to rest";
  EXPECT_EQ(labelOf("vorn.footer.f_skip"), "off");
  EXPECT_EQ(stage().frameRate(), 21);
}

}  // namespace
}  // namespace yt
