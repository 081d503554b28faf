// MARVET's bone and creature from state: the three steps that grow the
// bone and end their turns, the skeleton that resets it, the fall and the
// wash, the revived forms and their throws, the monster's limbs.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/marvet_fixture.h"

using namespace yt;

namespace {

class MarvetBone : public test::MarvetFixture {
 protected:
  MarvetBone() : MarvetFixture("yattsu_marvet_bone") {}

  // One turn of the bone item: its entry, or a replay; ends when it hands on.
  void boneTurn(bool entry = false) {
    sequencerWaits();
    if (entry) {
      clip("vorn.all.p1").gotoAndPlay("on");
    } else {
      clip("vorn.all.p1").play();
    }
    ASSERT_GE(ticksUntilHandedOn(), 0) << "the bone's turn never ended";
  }
  void threeSteps() {
    boneTurn(true);
    boneTurn();
    boneTurn();
  }
  void fall() {
    clip("vorn.all.hone").gotoAndPlay("down");
    ASSERT_TRUE(tickUntil([&] { return g().hone_rakka == 1; }, 40));
  }
  // The wash, from the holder's "taki" to the revival.
  void wash() {
    clip("vorn.all.hone").gotoAndPlay("taki");
    ASSERT_TRUE(tickUntil([&] { return g().ikikaeri == 1; }, 200));
  }
  Clip& creature() { return clip("vorn.all.hone.p1"); }
};

TEST_F(MarvetBone, ThreeStepsGrowTheBoneToLevelFourThenItOnlyPasses) {
  for (int step = 1; step <= 3; ++step) {
    SCOPED_TRACE(step);
    boneTurn(step == 1);
    EXPECT_EQ(g().hone, step);
    EXPECT_EQ(g().level(1), Value(step + 1));
    EXPECT_EQ(clip("vorn.all.p1").currentFrame(), 7);
    EXPECT_FALSE(creature().isPlaying());
  }
  // Not fallen: the fourth turn passes, and so does every later one, even
  // once the bone has fallen.
  boneTurn();
  EXPECT_EQ(clip("vorn.all.p1").currentFrame(), 9);
  fall();
  boneTurn();
  EXPECT_EQ(creature().currentFrame(), 22);
  EXPECT_EQ(g().hone, 3);
  EXPECT_EQ(g().level(1), Value(4));
}

TEST_F(MarvetBone, AFallenDeadBoneWalksOffAsASkeletonAndLosesItsLevel) {
  threeSteps();
  fall();
  sequencerWaits();
  clip("vorn.all.p1").play();
  // The skeleton stands, opens the holder's mask and walks off.
  ASSERT_TRUE(untilFrame("vorn.all.hone", 100, 10));
  EXPECT_EQ(label("vorn.all.hone.p1"), "gaikotsu_go");
  EXPECT_EQ(clip("vorn.all.p1").currentFrame(), 9);
  // The turn ends only when the body's reset has run.
  ASSERT_TRUE(untilFrame("vorn.all.hone.p1.p", 29, 200));
  EXPECT_FALSE(handedOn());
  EXPECT_EQ(g().hone, 3);
  tick();
  EXPECT_TRUE(handedOn());
  EXPECT_EQ(g().hone, 0);
  EXPECT_EQ(g().level(1), Value(0));
  EXPECT_EQ(clip("vorn.all.hone").currentFrame(), 100);
  // The skull jerks on; the item only passes from now on.
  tick(30);
  EXPECT_GE(clip("vorn.all.hone.p1.p.p").currentFrame(), 40);
  boneTurn();
  EXPECT_EQ(clip("vorn.all.p1").currentFrame(), 9);
  EXPECT_EQ(g().level(1), Value(0));
}

TEST_F(MarvetBone, TheWashPosesTheBodyAndRevivesByTheStepsTaken) {
  struct Case {
    int steps;
    const char* form;
  };
  for (Case c : {Case{1, "niku"}, Case{2, "kame"}, Case{3, "kaiju"}}) {
    SCOPED_TRACE(c.form);
    g().gotoAndPlay("retry");
    tick();
    for (int n = 1; n <= c.steps; ++n) boneTurn(n == 1);
    clip("vorn.all.hone").gotoAndPlay("taki");
    ASSERT_TRUE(untilFrame("vorn.all.hone", 38));
    EXPECT_EQ(label("vorn.all.hone.p1.p"), "ushiro");
    ASSERT_TRUE(untilFrame("vorn.all.hone", 70));
    EXPECT_EQ(label("vorn.all.hone.p1.p"), "mae");
    ASSERT_TRUE(untilFrame("vorn.all.hone", 95));
    EXPECT_EQ(g().ikikaeri, 1);
    EXPECT_TRUE(s().isPlaying()) << "the revival plays the scene on";
    EXPECT_EQ(label("vorn.all.hone.p1"), c.form);
    // A revived bone's item passes: no step of the creature answers it.
    ASSERT_TRUE(tickUntil([&] { return !creature().isPlaying(); }, 200));
    const int rest = creature().currentFrame();
    boneTurn();
    EXPECT_EQ(creature().currentFrame(), rest);
  }
}

TEST_F(MarvetBone, MeatAndTurtleRestAtTheEndOfTheirFormAfterTheirThrow) {
  for (int steps : {1, 2}) {
    SCOPED_TRACE(steps);
    g().gotoAndPlay("retry");
    tick();
    for (int n = 1; n <= steps; ++n) boneTurn(n == 1);
    wash();
    // The meat's throw fails ("dame"), the turtle's flies on to the tree.
    tick(3);
    EXPECT_EQ(label("vorn.all.hone.p1.throw"), steps == 1 ? "dame" : "");
    tick(80);
    EXPECT_EQ(creature().currentFrame(), 57) << "not carried into the monster's frames";
    EXPECT_FALSE(creature().isPlaying());
  }
}

TEST_F(MarvetBone, TheMonsterWaitsForItsThrowThenItsLimbsDecideTheLevel) {
  struct Case {
    const char* name;
    int teashi_ok;
    Value m1;  // before the wash
    int restsAt;
    Value m1After;
    int maxIAdded;
  };
  const Case cases[] = {
      {"limbs dug out: one level up to the top, one scene event", 1, Value(4), 77, Value(5), 1},
      {"limbs dug out, level already MAX: it stays MAX", 1, Value("MAX"), 77, Value("MAX"), 1},
      {"no limbs: the bone's level is lost", 0, Value(4), 107, Value(0), 0},
  };
  // Besides, the neck at tree t7 takes the monster's ball: the ball's level
  // and the scene-event count rise once more.
  const int kCatch = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g().gotoAndPlay("retry");
    tick();
    threeSteps();
    g().teashi_ok = c.teashi_ok;
    g().setLevel(1, c.m1);
    const int maxI = g().max_i;
    wash();
    ASSERT_TRUE(untilFrame("vorn.all.hone.p1", 68, 20));
    tick(2);
    EXPECT_EQ(creature().currentFrame(), 68) << "the monster waits for its throw";
    ASSERT_TRUE(
        tickUntil([&] { return !creature().isPlaying() && creature().currentFrame() > 68; }, 100));
    EXPECT_EQ(creature().currentFrame(), c.restsAt);
    EXPECT_TRUE(g().level(1).same(c.m1After)) << g().level(1).toText();
    EXPECT_EQ(g().max_i, maxI + c.maxIAdded + kCatch);
    EXPECT_TRUE(g().level(3) == Value(2));
    EXPECT_EQ(clip("vorn.all.hone.p1.teashi").currentFrame() > 1, c.teashi_ok == 1);
  }
}

}  // namespace
