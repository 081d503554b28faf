// MARVET's fire, bowl, vase and pot from state: the fire's turns, puffs and
// jump into the bowl, the pond or the sky; the bowl's hole, lawn and count;
// the vase that becomes the pot and steams with the flower; the installed
// pot that bursts; a step the installation interrupts still ends its turn.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/marvet/marvet_fire_item.h"
#include "tests/support/marvet_fixture.h"

using namespace yt;

namespace {

class MarvetFire : public test::MarvetFixture {
 protected:
  MarvetFire() : MarvetFixture("yattsu_marvet_fire") {}

 public:
  // One turn of item p<n>: its entry or a replay; false when it never
  // handed the turn on.
  bool turn(int n, bool entry = false) {
    sequencerWaits();
    Clip& item = clip("vorn.all.p" + std::to_string(n));
    if (entry) {
      item.gotoAndPlay("on");
    } else {
      item.play();
    }
    return ticksUntilHandedOn() >= 0;
  }
  void turns(int n, int count) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(turn(n, i == 0)) << "turn " << i + 1;
  }
  Clip& fire() { return clip("vorn.all.p10"); }
};

TEST_F(MarvetFire, TheFireBurnsThreeTurnsTurnsBigPuffsFourTimesAndJumpsAtTheNinth) {
  ASSERT_TRUE(turn(10, true));
  EXPECT_EQ(g().fire, 1);
  ASSERT_TRUE(turn(10));
  ASSERT_TRUE(turn(10));
  EXPECT_TRUE(g().level(10) == Value(3));
  EXPECT_EQ(g().bigfire, 0);
  ASSERT_TRUE(turn(10));
  EXPECT_EQ(g().bigfire, 1);
  auto& f = dynamic_cast<marvet::MarvetFireItem&>(fire());
  for (int puff = 1; puff <= 4; ++puff) {
    SCOPED_TRACE(puff);
    sequencerWaits();
    fire().play();
    const int took = ticksUntilHandedOn();
    ASSERT_GT(took, 5) << "a puff ends the turn from the flame";
    EXPECT_EQ(f.k, puff);
    EXPECT_EQ(fire().currentFrame(), 52);
    EXPECT_EQ(label("vorn.all.p10.hi"), "be2");
  }
  EXPECT_EQ(g().fire, 1);
  g().ike_ok = 1;
  sequencerWaits();
  fire().play();
  ASSERT_TRUE(tickUntil([&] { return g().fire == 0; }, 80)) << "the ninth turn jumps";
  EXPECT_EQ(g().bigfire, 0);
  EXPECT_EQ(label("vorn.all.p10"), "ikepocha");
}

// Where the jumping flame lands, from state set at the ninth turn.
TEST_F(MarvetFire, TheJumpLandsInTheBowlThePondOrTheSky) {
  struct Case {
    const char* name;
    std::function<void(MarvetFire&)> setUp;
    std::function<void(MarvetFire&)> check;  // once the turn has been handed on
  };
  const std::vector<Case> cases = {
      {"the bowl at level 2: the fire burns in its hole, 4, then 4, then 5",
       [](MarvetFire& t) {
         t.turns(4, 2);  // the hole
         t.g().setLevel(4, 2);
       },
       [](MarvetFire& t) {
         EXPECT_EQ(t.label("vorn.all.p10"), "tsubo_ok");
         EXPECT_EQ(t.label("vorn.all.p4"), "fire");
         EXPECT_TRUE(t.g().level(10) == Value(4));
         EXPECT_EQ(t.g().tsuukoudome, 1);
         ASSERT_TRUE(t.turn(4));
         EXPECT_EQ(t.g().tsuukoudome, 0);
         EXPECT_TRUE(t.g().level(10) == Value(4));
         ASSERT_TRUE(t.turn(4));
         EXPECT_TRUE(t.g().level(10) == Value(5));
         ASSERT_TRUE(t.turn(4));
         EXPECT_TRUE(t.g().level(10) == Value(5));
         EXPECT_TRUE(t.turn(10)) << "under the pot frame the fire only passes";
       }},
      {"the pond full: the flame goes out in it", [](MarvetFire& t) { t.g().ike_ok = 1; },
       [](MarvetFire& t) {
         EXPECT_EQ(t.label("vorn.all.p10"), "ikepocha");
         EXPECT_TRUE(t.g().level(10) == Value(0));
         EXPECT_EQ(t.g().ike_ok, 1);
         EXPECT_TRUE(t.turn(10));
         EXPECT_EQ(t.fire().currentFrame(), 163);
       }},
      {"neither: the drought dries the river that flowed",
       [](MarvetFire& t) {
         t.g().suigen = 1;
         t.g().taki = 1;
         t.g().setLevel(2, 3);
       },
       [](MarvetFire& t) {
         EXPECT_EQ(t.clip("vorn.all.suigen").currentFrame(), 49)
             << "the source's dry run ends the turn";
         EXPECT_EQ(t.g().suigen, 0);
         EXPECT_EQ(t.g().taki, 0);
         EXPECT_EQ(t.g().ike_ok, 0);
         EXPECT_TRUE(t.g().level(2) == Value(0));
         EXPECT_TRUE(t.g().level(10) == Value(0));
         EXPECT_EQ(t.label("vorn.all.b1_5"), "kanbatsu");
         EXPECT_EQ(t.label("vorn.all.b1_20"), "kanbatsu");
         EXPECT_EQ(t.label("vorn.all.p10"), "tsubo_ok");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g().gotoAndPlay("retry");
    tick();
    c.setUp(*this);
    turns(10, 8);
    auto& f = dynamic_cast<marvet::MarvetFireItem&>(fire());
    ASSERT_EQ(f.k, 4);
    ASSERT_TRUE(turn(10));
    c.check(*this);
  }
}

TEST_F(MarvetFire, ABigFireUnderTheTwoSpanBridgeSetsItBurningAndLeavesTheTurnToIt) {
  g().hashi = 2;
  turns(10, 3);
  sequencerWaits();
  fire().play();
  ASSERT_TRUE(untilFrame("vorn.all.p10", 51, 20));
  EXPECT_EQ(g().bigfire, 1);
  EXPECT_EQ(label("vorn.all.o1"), "fire_out");
  EXPECT_TRUE(clip("vorn.all.o1").get("takusu") == Value(1));
  EXPECT_FALSE(handedOn()) << "the burning bridge ends the turn";
}

// The installation sends the fire and the vase to "tsubo_ok" when it is
// done, even in the middle of their step: that step still ends its turn,
// and an item at rest is not moved on.
TEST_F(MarvetFire, AStepTheInstallationInterruptsStillEndsItsTurn) {
  for (int n : {10, 6}) {
    SCOPED_TRACE(n);
    g().gotoAndPlay("retry");
    tick();
    Clip& item = clip("vorn.all.p" + std::to_string(n));
    ASSERT_TRUE(turn(n, true));
    sequencerWaits();
    item.play();
    tick(3);
    ASSERT_FALSE(handedOn());
    item.gotoAndStop("tsubo_ok");
    EXPECT_TRUE(handedOn());
    sequencerWaits();
    item.gotoAndStop(2);
    item.gotoAndStop("tsubo_ok");
    EXPECT_FALSE(handedOn()) << "no step was running";
    EXPECT_TRUE(turn(n)) << "from tsubo_ok it passes";
  }
}

TEST_F(MarvetFire, TheBowlBlocksTheWayUntilTheRiverThenTurnsToLawnAndCounts) {
  ASSERT_TRUE(turn(4, true));
  ASSERT_TRUE(turn(4));
  EXPECT_EQ(g().tsuukoudome, 1);
  EXPECT_TRUE(g().level(4) == Value(2));
  for (int wait = 0; wait < 2; ++wait) {
    ASSERT_TRUE(turn(4));
    EXPECT_EQ(clip("vorn.all.p4").currentFrame(), 39);
    EXPECT_EQ(g().tsuukoudome, 1);
  }
  g().taki = 1;
  ASSERT_TRUE(turn(4));
  EXPECT_EQ(label("vorn.all.p4.owan"), "shibahu");
  EXPECT_EQ(g().paip6_ok, 1);
  EXPECT_EQ(g().tsuukoudome, 0);
  EXPECT_TRUE(g().level(4) == Value(3));
  const int maxI = g().max_i;
  ASSERT_TRUE(turn(4));
  EXPECT_EQ(g().max_i, maxI + 1);
  EXPECT_TRUE(g().level(4) == Value(4));
  ASSERT_TRUE(turn(4));
  ASSERT_TRUE(turn(4));
  EXPECT_EQ(g().max_i, maxI + 1);
  // The celebration: down and up, each time playing the surface clip on.
  for (const char* move : {"down", "up"}) {
    clip("vorn.all.chijo02").stop();
    clip("vorn.all.p4").gotoAndPlay(move);
    ASSERT_TRUE(untilFrame("vorn.all.p4", 112, 30)) << move;
    EXPECT_TRUE(clip("vorn.all.chijo02").isPlaying());
  }
}

TEST_F(MarvetFire, TheVaseStandsOneTurnThenBecomesThePotWhichSteamsWithTheFlower) {
  for (int flowered : {0, 1}) {
    SCOPED_TRACE(flowered);
    g().gotoAndPlay("retry");
    tick();
    turns(6, 2);
    EXPECT_EQ(g().vase, 1);
    EXPECT_TRUE(g().level(6) == Value(2));
    g().tsubo_flower = flowered;
    sequencerWaits();
    clip("vorn.all.p6").play();
    const int took = ticksUntilHandedOn();
    ASSERT_GE(took, 0);
    EXPECT_EQ(g().vase, 0);
    EXPECT_EQ(g().tsubo, 1);
    // Only the flowered pot's steam ends the turn, later, and raises its level.
    EXPECT_EQ(took > 20, flowered == 1) << took;
    EXPECT_TRUE(g().level(6) == Value(2 + flowered));
    EXPECT_TRUE(turn(6));
    EXPECT_EQ(clip("vorn.all.p6").currentFrame(), 32);
  }
}

TEST_F(MarvetFire, TheInstalledPotBurstsOverTheBigFireTakingTheFireUnlessTheTorchIsLit) {
  for (int torch : {0, 1}) {
    SCOPED_TRACE(torch);
    g().gotoAndPlay("retry");
    tick();
    g().set("hobbit", 1);
    g().bigfire = 1;
    g().taimatsu_on = torch;
    g().setLevel(6, 5);
    g().setLevel(10, 3);
    clip("vorn.all.chijo03").gotoAndPlay("sechi");
    ASSERT_TRUE(tickUntil([&] { return g().tsubo_ware == 1; }, 200));
    EXPECT_TRUE(g().level(6) == Value(0));
    EXPECT_TRUE(g().level(10) == Value(torch ? 3 : 0));
    ASSERT_TRUE(tickUntil([&] { return g().paip_hole == 1; }, 200))
        << "the burst plays the installation on";
    // Shown again in a later stretch, the pot lies broken.
    clip("vorn.all.chijo00").gotoAndPlay("lv4");
    tick(70);
    EXPECT_EQ(label("vorn.all.chijo00.tsubo"), "ware");
  }
}

}  // namespace
