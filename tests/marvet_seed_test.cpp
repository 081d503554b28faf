// MARVET's seed and its plants from state: the cascade that sprouts the
// rows and ends its turn, the wait for the river, the seven levels, the
// trees the early pipe holds down; the bridge tree's stages, bridges and
// fire; the branch tree's fruit; the flowering plant.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/marvet_fixture.h"

using namespace yt;

namespace {

class MarvetSeed : public test::MarvetFixture {
 protected:
  MarvetSeed() : MarvetFixture("yattsu_marvet_seed") {}

 public:
  // One turn of the seed; the ticks it took to hand on.
  int seedTurn(bool entry = false) {
    sequencerWaits();
    Clip& seed = clip("vorn.all.p5");
    if (entry) {
      seed.gotoAndPlay("on");
    } else {
      seed.play();
    }
    const int took = ticksUntilHandedOn();
    tick(70);  // the plants finish their stage
    return took;
  }
  int frameOf(const std::string& plant) { return clip("vorn.all." + plant).currentFrame(); }
};

TEST_F(MarvetSeed, ThePlacementSproutsEveryRowInThirteenPassesThenTheSeedWaitsForTheRiver) {
  const int took = seedTurn(true);
  // One pass a frame, the first as the seed is sent to "on"; the
  // thirteenth ends the turn.
  EXPECT_EQ(took, 12);
  EXPECT_EQ(g().tane, 1);
  for (const char* p : {"t1", "t4", "t7", "t8", "t11", "s1", "s6", "s9", "o1", "o2", "o6"}) {
    EXPECT_EQ(frameOf(p), 8) << p;
  }
  EXPECT_TRUE(g().level(5) == Value(1)) << "a seed that has not grown stays at 1";
  // No river: every later turn only passes, the plants keep their stage.
  for (int turn = 0; turn < 2; ++turn) {
    EXPECT_LE(seedTurn(), 2);
    EXPECT_EQ(frameOf("t1"), 8);
    EXPECT_EQ(frameOf("p5"), 16);
  }
}

TEST_F(MarvetSeed, WithTheRiverEachTurnLiftsTheRowsUpToTheSeventhLevel) {
  seedTurn(true);
  g().taki = 1;
  const std::vector<int> tall = {15, 21, 28, 34, 47, 52};
  for (int level = 2; level <= 7; ++level) {
    SCOPED_TRACE(level);
    if (level == 3) g().taki = 0;  // a drought after level 2 does not stop the seed
    EXPECT_GT(seedTurn(), 10);
    EXPECT_EQ(frameOf("t1"), tall[level - 2]);
    EXPECT_EQ(g().tane, level >= 4 ? 4 : 1);
  }
  // s plants take four stages, the bushes five, the trees seven.
  EXPECT_EQ(frameOf("s1"), 20);
  EXPECT_EQ(frameOf("o2"), 33);
  EXPECT_TRUE(g().level(5) == Value(8));
  EXPECT_EQ(seedTurn(), 2) << "after its seventh level the seed only passes";
  EXPECT_EQ(frameOf("p5"), 48);
  EXPECT_EQ(frameOf("t1"), 52);
}

TEST_F(MarvetSeed, APipeLaidBeforeTheSeedHoldsTreesDown) {
  struct Case {
    int mochiageru, mochiageru2;
    std::vector<std::string> unsprouted, sprouted;
    int tane;
  };
  const std::vector<Case> cases = {
      {0, 1, {"t1", "t4", "t5"}, {"t6", "t7", "s1", "s2"}, 4},
      {0, 0, {"t1", "t5", "t6", "t7", "s1", "s2"}, {"t8", "s3"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mochiageru2);
    g().gotoAndPlay("retry");
    tick();
    g().mochiageru = c.mochiageru;
    g().mochiageru2 = c.mochiageru2;
    seedTurn(true);
    g().taki = 1;
    for (int level = 2; level <= 4; ++level) seedTurn();
    for (const std::string& p : c.unsprouted) EXPECT_EQ(frameOf(p), 1) << p;
    for (const std::string& p : c.sprouted) EXPECT_GT(frameOf(p), 1) << p;
    EXPECT_EQ(g().tane, c.tane);
  }
}

TEST_F(MarvetSeed, TheBridgeTreeAllowsLongerBridgesAndTheLadderStageByStage) {
  Clip& o1 = clip("vorn.all.o1");
  const std::vector<std::vector<int>> after = {{0, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 1}};
  for (int stage = 1; stage <= 5; ++stage) {
    SCOPED_TRACE(stage);
    if (stage == 1) {
      o1.gotoAndPlay("on");
    } else {
      o1.play();
    }
    tick(20);
    EXPECT_EQ(g().hashi_ok, after[stage - 1][0]);
    EXPECT_EQ(g().hashigo_ok, after[stage - 1][1]);
  }
  o1.play();
  tick(10);
  EXPECT_EQ(o1.currentFrame(), 35) << "beyond its last stage it rests";
}

// The bridge the digger built after the third stage stays, and the seed's
// later plays still count as the tree's fourth and fifth stages.
TEST_F(MarvetSeed, ABridgeBuiltEarlyStaysAndItsTreeStillTakesItsLaterStages) {
  Clip& o1 = clip("vorn.all.o1");
  o1.gotoAndPlay("on");
  for (int stage = 2; stage <= 3; ++stage) {
    tick(20);
    o1.play();
  }
  tick(20);
  ASSERT_EQ(g().hashi_ok, 1);
  g().flower = 1;
  g().vase = 0;
  o1.gotoAndPlay("hashi");
  tick(80);
  EXPECT_EQ(g().hashi, 1);
  EXPECT_EQ(o1.currentFrame(), 89);
  EXPECT_EQ(label("vorn.all.chijo03"), "flower_stop") << "no vase stands for the flower";
  o1.play();
  tick(5);
  EXPECT_EQ(o1.currentFrame(), 89);
  EXPECT_EQ(g().hashi_ok, 2);
  EXPECT_EQ(g().hashigo_ok, 0);
  o1.play();
  tick(5);
  EXPECT_EQ(g().hashi_ok, 3);
  EXPECT_EQ(g().hashigo_ok, 1);
  o1.play();
  tick(5);
  EXPECT_EQ(o1.currentFrame(), 89);
  EXPECT_EQ(g().hashi, 1);
}

TEST_F(MarvetSeed, TheBridgeBurnsEndingTheTurnOnlyForTheFire) {
  struct Case {
    const char* name;
    const char* label;
    int bigfire, takusu;
    bool handsOn;
  };
  const Case cases[] = {
      {"the fire reaches the two-span bridge", "fire_out", 1, 1, true},
      {"a two-span bridge built over the big fire", "hashi_2", 1, 0, false},
      {"a three-span bridge built over the big fire", "hashi_3", 1, 0, false},
      {"the pot installed under the three-span bridge", "fire_out", 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g().gotoAndPlay("retry");
    tick();
    g().set("hobbit", 1);
    g().bigfire = c.bigfire;
    g().setLevel(5, 6);
    Clip& o1 = clip("vorn.all.o1");
    o1.set("takusu", c.takusu);
    sequencerWaits();
    o1.gotoAndPlay(c.label);
    ASSERT_TRUE(tickUntil([&] { return o1.currentFrame() == 153; }, 200));
    EXPECT_EQ(g().hashi, 4);
    // Burning takes one level; a three-span bridge that catches as it is
    // built never shows its own level-up.
    EXPECT_TRUE(g().level(5) == Value(5));
    EXPECT_EQ(handedOn(), c.handsOn);
    o1.play();
    tick(3);
    EXPECT_EQ(o1.currentFrame(), 154);
  }
}

TEST_F(MarvetSeed, TheBranchTreesFruitFallsToTheDiggerWhoCatchesIt) {
  Clip& t8 = clip("vorn.all.t8");
  const int maxI = g().max_i;
  g().setLevel(10, 2);
  t8.gotoAndPlay("rakka");
  ASSERT_TRUE(untilFrame("vorn.all.t8", 65, 20));
  EXPECT_EQ(label("vorn.all.chijo00"), "catch");
  ASSERT_TRUE(untilFrame("vorn.all.t8", 67, 5));
  EXPECT_EQ(g().max_i, maxI + 1);
  EXPECT_TRUE(g().level(10) == Value(3));
  t8.play();
  tick(10);
  EXPECT_EQ(t8.currentFrame(), 74);
}

TEST_F(MarvetSeed, TheFloweringPlantFlowersAtItsThirdStageAndGivesItsFlowerUp) {
  Clip& s6 = clip("vorn.all.s6");
  s6.gotoAndPlay("on");
  tick(10);
  s6.play();
  tick(10);
  EXPECT_EQ(g().flower, 0);
  s6.play();
  tick(10);
  EXPECT_EQ(g().flower, 1);
  s6.gotoAndPlay("non");
  tick(12);
  EXPECT_EQ(s6.currentFrame(), 28);
}

}  // namespace
