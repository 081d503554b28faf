// MARVET's spring from state: set on the pedestals or the floor, its
// mushrooms rising link by link after the third pedestal's gold, back to
// springs at its next turn, knocked away, and the ball swallowed by a weak
// spring, which ends the game once.
#include <gtest/gtest.h>

#include <string>

#include "games/marvet/marvet_spring_pipes.h"
#include "tests/support/marvet_fixture.h"

using namespace yt;

namespace {

class MarvetSpring : public test::MarvetFixture {
 protected:
  MarvetSpring() : MarvetFixture("yattsu_marvet_spring") {}

  Clip& item() { return clip("vorn.all.p8"); }
  // The item's next turn, as the order sequencer plays it.
  void nextTurn() {
    sequencerWaits();
    item().play();
  }
  int rollCalls() const {
    return count("text vorn.panel.p8.lvl_txt Lvl.1") + count("text vorn.panel.p8.lvl_txt MAX");
  }
};

// On the pedestals once the digger has built them, else on the floor; the
// springs spring up, the item counts as set and hands the turn on, and its
// later turns pass.
TEST_F(MarvetSpring, PlacedOnThePedestalsOrTheFloor) {
  for (int dodai : {1, 0}) {
    SCOPED_TRACE(dodai);
    g().gotoAndPlay("retry");
    tick();
    g().dodai = dodai;
    sequencerWaits();
    item().gotoAndPlay("on");
    ASSERT_TRUE(tickUntil([&] { return handedOn(); }, 40));
    EXPECT_EQ(item().currentFrame(), 25);
    // The springs stand on the pedestals' tops, or lower down on the floor.
    const double top = marvet::kSpringTops[2].y;
    EXPECT_EQ(clip("vorn.all.p8.b3").localToStage({0, 0}).y, dodai == 1 ? top : top + 22);
    EXPECT_EQ(g().bane, dodai == 1 ? 1 : 2);
    EXPECT_EQ(g().bane_ok, 1);
    EXPECT_EQ(label("vorn.all.p8.b2"), "on");
    tick(12);
    EXPECT_EQ(clip("vorn.all.p8.b2").currentFrame(), 1);
    for (int turn = 0; turn < 2; ++turn) {
      nextTurn();
      EXPECT_TRUE(tickUntil([&] { return handedOn(); }, 5));
      EXPECT_EQ(item().currentFrame(), 27);
    }
    EXPECT_EQ(g().level(8), Value(1));  // the level holder is never played
  }
}

// After the gold: the three stems rise a link a frame, all together, and
// resume the item; the spring's level and the scene events rise, then the
// bone is washed or the digger goes on. The next turn makes them springs
// again; later turns pass.
TEST_F(MarvetSpring, MushroomsRiseThenTheBoneOrTheDiggerGoesOn) {
  for (int hone : {0, 2}) {
    SCOPED_TRACE(hone);
    g().gotoAndPlay("retry");
    tick();
    g().hone = hone;
    s().gotoAndStop(835);
    item().gotoAndStop(27);
    item().gotoAndPlay("kinoko");
    tick(2);
    ASSERT_EQ(item().currentFrame(), 31);
    EXPECT_FALSE(item().isPlaying());
    EXPECT_EQ(label("vorn.all.p8.b1"), "kinoko");
    for (int n = 1; n <= 7; ++n) {
      SCOPED_TRACE(n);
      tick();
      for (const char* spring : {"b1", "b2", "b3"}) {
        const std::string base = std::string("vorn.all.p8.") + spring + ".b";
        EXPECT_EQ(clip(base + std::to_string(n)).currentFrame(), 2);
        if (n < 7) {
          EXPECT_EQ(clip(base + std::to_string(n + 1)).currentFrame(), 1);
        }
      }
    }
    EXPECT_TRUE(item().isPlaying());
    tick(8);
    EXPECT_EQ(item().currentFrame(), 39);
    EXPECT_EQ(g().level(8), Value(2));
    EXPECT_EQ(g().max_i, 1);
    EXPECT_EQ(label("vorn.all.hone"), hone > 0 ? "taki" : "stay");
    if (hone == 0) {
      EXPECT_TRUE(s().isPlaying());
    }
    nextTurn();
    ASSERT_TRUE(tickUntil([&] { return handedOn(); }, 40));
    EXPECT_EQ(item().currentFrame(), 71);
    EXPECT_EQ(label("vorn.all.p8.b3"), "on");
    nextTurn();
    EXPECT_TRUE(tickUntil([&] { return handedOn(); }, 5));
    EXPECT_EQ(item().currentFrame(), 72);
  }
}

// Knocked away, the item rests and only passes from then on.
TEST_F(MarvetSpring, KnockedAwayItOnlyPasses) {
  item().gotoAndStop(27);
  item().gotoAndPlay("huttobu");
  tick(20);
  EXPECT_EQ(item().currentFrame(), 89);
  EXPECT_FALSE(item().isPlaying());
  nextTurn();
  EXPECT_TRUE(tickUntil([&] { return handedOn(); }, 5));
  EXPECT_EQ(item().currentFrame(), 91);
}

// The ball down pipe 4 onto a spring on its pedestal: below the top level
// the last spring swallows it and the game is finished there; at the top
// level all three springs bounce it on into pipe 5.
TEST_F(MarvetSpring, BallSinksIntoAWeakSpringAndBouncesOnAStrongOne) {
  for (int m8 : {1, 2}) {
    SCOPED_TRACE(m8);
    g().gotoAndPlay("retry");
    tick();
    g().bane = 1;
    g().setLevel(8, m8);
    events.clear();
    clip("vorn.all.paip4_5.paip4.ball1").gotoAndPlay("on");
    tick(24);
    EXPECT_EQ(label("vorn.all.p8.b3"), m8 == 1 ? "supo" : "boyon");
    EXPECT_FALSE(g().endingBegun());
    tick(120);
    EXPECT_EQ(g().endingBegun(), m8 == 1);
    EXPECT_EQ(label("vorn.all.paip4_5.paip5"), m8 == 1 ? "" : "ball");
    EXPECT_EQ(clip("vorn.all.p8.b1").currentFrame(), 1);
    tick(200);
    EXPECT_EQ(rollCalls(), m8 == 1 ? 1 : 0);
  }
}

// The game already finished (here by the bare tree top), a spring that
// swallows the ball later starts no second roll-call.
TEST_F(MarvetSpring, ALateSwallowedBallIsIgnored) {
  clip("vorn.all.t7.kubi_nashi").gotoAndPlay("ball");
  tick(40);
  ASSERT_TRUE(g().endingBegun());
  clip("vorn.all.p8.b3").gotoAndPlay("supo");
  tick(400);
  EXPECT_EQ(label("vorn.all.p8.b3"), "supo");
  EXPECT_EQ(rollCalls(), 1);
}

}  // namespace
