// MARVET's water and gold flows from state: the river's sixteen blocks, the
// waterfall's steps over the pedestals, the gold's sixteen passes before
// the big waterfall, the drought that ends its turn from the source.
#include <gtest/gtest.h>

#include "tests/support/marvet_fixture.h"

using namespace yt;

namespace {

class MarvetFlows : public test::MarvetFixture {
 protected:
  MarvetFlows() : MarvetFixture("yattsu_marvet_flows") {}
};

// The water item's entry sets the source flowing and ends the turn itself;
// a later replay hands on again at once, the source flowing on.
TEST_F(MarvetFlows, WaterItemStartsTheSourceAndHandsOnEveryTurn) {
  sequencerWaits();
  clip("vorn.all.p2").gotoAndPlay("on");
  for (int n = 0; n < 30 && !handedOn(); ++n) tick();
  ASSERT_TRUE(handedOn());
  EXPECT_EQ(clip("vorn.all.p2").currentFrame(), 23);
  EXPECT_EQ(g().suigen, 1);
  EXPECT_EQ(g().level(2), Value(2));  // the source's level marker
  tick(10);
  EXPECT_EQ(clip("vorn.all.suigen").currentFrame(), 9);
  sequencerWaits();
  clip("vorn.all.p2").play();
  tick();
  EXPECT_TRUE(handedOn());
  EXPECT_EQ(clip("vorn.all.suigen").currentFrame(), 9);
}

// The drought dries the source and hands the fire's turn on; the water
// item's entry afterwards sets it flowing again.
TEST_F(MarvetFlows, DroughtDriesTheSourceAndEndsTheTurn) {
  g().suigen = 1;
  sequencerWaits();
  clip("vorn.all.suigen").gotoAndPlay("kanbatsu");
  for (int n = 0; n < 30 && !handedOn(); ++n) tick();
  ASSERT_TRUE(handedOn());
  EXPECT_EQ(clip("vorn.all.suigen").currentFrame(), 49);
  EXPECT_EQ(g().suigen, 0);
  clip("vorn.all.p2").gotoAndPlay("on");
  tick(30);
  EXPECT_EQ(g().suigen, 1);
  EXPECT_EQ(clip("vorn.all.suigen").currentFrame(), 9);
}

// The river fills b1_26, then b1_10 … b1_25 one a pass, and plays on the
// scene waiting at 252.
TEST_F(MarvetFlows, RiverFillsSixteenChannelBlocksAfterTheHead) {
  s().gotoAndStop(252);
  clip("vorn.all.river").gotoAndPlay("on");
  const int head = ticksUntilLabel("vorn.all.b1_26", "water", 20);
  ASSERT_GT(head, 0);
  EXPECT_EQ(label("vorn.all.b1_10"), "");
  const int first = ticksUntilLabel("vorn.all.b1_10", "water", 20);
  EXPECT_EQ(first, 2);  // the head at frame 7, the loop from frame 9
  EXPECT_EQ(label("vorn.all.b1_11"), "");
  const int last = ticksUntilLabel("vorn.all.b1_25", "water", 60);
  EXPECT_EQ(last, 15);                    // one block a tick
  EXPECT_EQ(label("vorn.all.b1_9"), "");  // the pond is none of the river's
  tick();
  EXPECT_TRUE(s().isPlaying());
  EXPECT_FALSE(clip("vorn.all.river").isPlaying());
}

// The waterfall reaches daiza01 with b6_6, daiza02 four frames and daiza03
// seven frames later, and sets dandan_taki five frames after daiza03.
TEST_F(MarvetFlows, WaterfallStepsOverThePedestals) {
  s().gotoAndStop(834);
  clip("vorn.all.daiza01").gotoAndStop(5);
  clip("vorn.all.taki01").gotoAndPlay("go01");
  const int reached = ticksUntilLabel("vorn.all.b6_6", "water", 40);
  ASSERT_GT(reached, 0);
  EXPECT_EQ(label("vorn.all.daiza01"), "kotaki");
  EXPECT_EQ(label("vorn.all.b5_22"), "water3");
  EXPECT_EQ(label("vorn.all.b2_5"), "water2");
  EXPECT_EQ(ticksUntilLabel("vorn.all.daiza02", "kotaki", 10), 4);
  EXPECT_EQ(ticksUntilLabel("vorn.all.daiza03", "kotaki", 10), 3);
  EXPECT_EQ(g().dandan_taki, 0);
  tick(4);
  EXPECT_EQ(g().dandan_taki, 0);
  tick();
  EXPECT_EQ(g().dandan_taki, 1);
  EXPECT_EQ(label("vorn.all.b6_17"), "water");
}

// The gold asks for "lvl3" once a pass over the channel's sixteen blocks,
// sends "gold" to the big waterfall only after the sixteenth, then gilds
// the waterfall's way down to the third pedestal.
TEST_F(MarvetFlows, GoldRunsTheWholeWayAndAsksForItsMusicSixteenTimes) {
  s().gotoAndStop(888);
  clip("vorn.all.suigen").gotoAndPlay("gold");
  ASSERT_GT(ticksUntilLabel("vorn.all.b1_1", "gold", 40), 0);
  EXPECT_EQ(label("vorn.all.b1_9"), "gold");
  ASSERT_GT(ticksUntilLabel("vorn.all.b1_24", "gold", 40), 0);
  EXPECT_NE(label("vorn.all.ootaki"), "gold");
  ASSERT_GT(ticksUntilLabel("vorn.all.b1_25", "gold", 4), 0);
  EXPECT_EQ(ticksUntilLabel("vorn.all.ootaki", "gold", 4), 1);
  tick(30);
  EXPECT_EQ(count("bgm lvl3"), 16);
  EXPECT_EQ(label("vorn.all.b5_22"), "gold3");
  EXPECT_EQ(label("vorn.all.b6_17"), "gold");
  EXPECT_EQ(clip("vorn.all.gold").currentFrame(), 30);
  EXPECT_EQ(label("vorn.all.daiza03"), "gold");
}

}  // namespace
