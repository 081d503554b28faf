// MARVET's ball and pipes from state: which piece each step of the pipe
// item lays or whether it passes, the six pieces' levels, the ball resting
// or lost, the neck's catch and kick, the bounces over the springs, the
// bare tree top, and the neck shown only once it can reach the tree.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/marvet/marvet_pipe_ring.h"
#include "games/marvet/marvet_spring_pipes.h"
#include "runtime/library.h"
#include "tests/support/marvet_fixture.h"

using namespace yt;
using yt::marvet::MarvetContainer;

namespace {

class MarvetPipes : public test::MarvetFixture {
 protected:
  MarvetPipes() : MarvetFixture("yattsu_marvet_pipes") {}

  marvet::MarvetPipeRing& ring() {
    return dynamic_cast<marvet::MarvetPipeRing&>(clip("vorn.all.t7.paip02"));
  }
  // Pipe piece 2 laid, as its "on" stretch leaves it.
  void ringLaid() {
    ring().gotoAndStop(11);
    g().paip = 2;
  }
  // Runs the pipe item's step on frame `frame` as its next turn does. The
  // fourth step follows the third at once: the third lays its piece first.
  void pipeStep(int frame) {
    Clip& item = clip("vorn.all.p7");
    sequencerWaits();
    if (frame == 7) {
      item.gotoAndPlay("on");
      tick(5);
      return;
    }
    item.gotoAndStop(frame - 1);
    if (frame == 12) {
      ASSERT_TRUE(tickUntil([&] { return handedOn(); }, 20));
      sequencerWaits();
    }
    item.play();
    tick();
  }
  // The game's one ending has begun: the final check and the roll-call.
  bool finished() {
    const std::string tray = label("vorn.panel");
    return g().endingBegun() && (tray.rfind("finish", 0) == 0 || tray == "be");
  }
};

// Each step of the pipe item: the piece it lays (and what it sets), the
// ring it closes about the digger, or a pass that the next turn retries.
TEST_F(MarvetPipes, EachPipeStepLaysItsPieceOrPasses) {
  struct Case {
    const char* name;
    int frame;
    std::function<void(MarvetContainer&)> state;
    const char* piece;  // the piece sent, nullptr when the step passes
    const char* pieceLabel;
    std::function<void(MarvetContainer&)> check;
  };
  auto none = [](MarvetContainer&) {};
  const std::vector<Case> cases = {
      {"entry before the seed", 7, none, "t4.paip01", "on",
       [](MarvetContainer& c) { EXPECT_EQ(c.mochiageru, 0); }},
      {"entry after the seed", 7, [](MarvetContainer& c) { c.tane = 1; }, "t4.paip01", "on",
       [](MarvetContainer& c) { EXPECT_EQ(c.mochiageru, 1); }},
      {"second, the digger in the pipe", 9, [](MarvetContainer& c) { c.hobbit_paip_in = 1; },
       "t7.paip02", "toziru", none},
      {"second, the trees will lift it", 9, [](MarvetContainer& c) { c.tane = 1; }, "t7.paip02",
       "on", [](MarvetContainer& c) { EXPECT_EQ(c.mochiageru2, 1); }},
      {"second, still before the seed", 9, [](MarvetContainer& c) { c.mochiageru = 0; },
       "t7.paip02", "on", [](MarvetContainer& c) { EXPECT_EQ(c.mochiageru2, 0); }},
      {"second, the seed came between", 9,
       [](MarvetContainer& c) {
         c.mochiageru = 0;
         c.tane = 1;
       },
       nullptr, nullptr, none},
      {"third, the digger in the pipe", 11, [](MarvetContainer& c) { c.hobbit_paip_in = 1; },
       "t7.paip02", "toziru", none},
      {"third, the hole dug and the trees at stage 4", 11,
       [](MarvetContainer& c) {
         c.paip_hole = 1;
         c.tane = 4;
       },
       "t4.paip03", "on", none},
      {"third, the trees not yet at stage 4", 11,
       [](MarvetContainer& c) {
         c.paip_hole = 1;
         c.tane = 1;
       },
       nullptr, nullptr, none},
      {"third, piece 2 came before the seed", 11,
       [](MarvetContainer& c) {
         c.paip_hole = 1;
         c.tane = 4;
         c.mochiageru2 = 0;
       },
       nullptr, nullptr, none},
      {"third, the ring already formed", 11,
       [](MarvetContainer& c) {
         c.hobbit_paip_in = 1;
         c.paip_wakka = 1;
       },
       nullptr, nullptr, none},
      {"fourth", 12,
       [](MarvetContainer& c) {
         c.paip_hole = 1;
         c.tane = 4;
       },
       "paip4_5.paip4", "on", none},
      {"fifth, the way not open", 14, none, nullptr, nullptr, none},
      {"fifth", 14, [](MarvetContainer& c) { c.paip5_ok = 1; }, "paip4_5.paip5", "on", none},
      {"sixth, no lawn yet", 16, none, nullptr, nullptr, none},
      {"sixth", 16, [](MarvetContainer& c) { c.paip6_ok = 1; }, "t7.paip02.p6", "on", none},
      {"later", 18, none, nullptr, nullptr, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g().gotoAndPlay("retry");
    tick();
    ringLaid();
    g().paip = 0;
    c.state(g());
    pipeStep(c.frame);
    Clip& item = clip("vorn.all.p7");
    if (!c.piece) {
      EXPECT_TRUE(handedOn());
      EXPECT_EQ(item.currentFrame(), c.frame - 1);  // the next turn runs the step again
      continue;
    }
    EXPECT_FALSE(handedOn());  // the piece ends the step
    EXPECT_EQ(label("vorn.all." + std::string(c.piece)), c.pieceLabel);
    EXPECT_EQ(item.currentFrame(), std::string(c.pieceLabel) == "toziru" ? 17 : c.frame);
    EXPECT_TRUE(tickUntil([&] { return handedOn(); }, 60));
    c.check(g());
  }
}

// Laid in full, the pipe's markers raise its level by five; piece 6 counts
// a scene event and puts the lid on its second picture, and pipe 1 shows
// both joints.
TEST_F(MarvetPipes, AllSixPiecesRaiseThePipeToItsCap) {
  g().tane = 4;
  g().paip_hole = 1;
  g().paip5_ok = 1;
  g().paip6_ok = 1;
  Clip& item = clip("vorn.all.p7");
  sequencerWaits();
  item.gotoAndPlay("on");
  for (int piece = 1; piece <= 6; ++piece) {
    SCOPED_TRACE(piece);
    ASSERT_TRUE(tickUntil([&] { return handedOn(); }, 60));
    EXPECT_EQ(g().paip, piece);
    sequencerWaits();
    item.play();
  }
  EXPECT_EQ(g().level(7), Value(6));
  EXPECT_EQ(g().max_i, 1);
  EXPECT_EQ(clip("vorn.all.t7.paip02.p2").currentFrame(), 2);
  EXPECT_EQ(clip("vorn.all.t4.paip01.p").currentFrame(), 3);
  // Every later turn only passes.
  EXPECT_TRUE(tickUntil([&] { return handedOn(); }, 5));
  EXPECT_EQ(item.currentFrame(), 17);
}

// Placed before piece 2 the ball falls and is lost; after, it rests in the
// pipe. Either clip ends the turn.
TEST_F(MarvetPipes, BallRestsInPipeTwoOrFallsAndIsLost) {
  struct Case {
    int paip;
    int level;
    int ballOk;
    const char* restsIn;
    int endFrame;
  };
  for (const Case& c :
       {Case{0, 0, 0, "vorn.all.ball_rakka", 56}, Case{1, 0, 0, "vorn.all.ball_rakka", 56},
        Case{2, 1, 1, "vorn.all.t7.paip02.ball", 11}}) {
    SCOPED_TRACE(c.paip);
    g().gotoAndPlay("retry");
    tick();
    if (c.paip >= 2) ringLaid();
    g().paip = c.paip;
    sequencerWaits();
    clip("vorn.all.p3").gotoAndPlay("on");
    ASSERT_TRUE(tickUntil([&] { return handedOn(); }, 80));
    EXPECT_EQ(clip(c.restsIn).currentFrame(), c.endFrame);
    EXPECT_EQ(g().level(3), Value(c.level));
    EXPECT_EQ(g().ball_ok, c.ballOk);
    // Its later turns pass.
    sequencerWaits();
    clip("vorn.all.p3").play();
    EXPECT_TRUE(tickUntil([&] { return handedOn(); }, 5));
  }
}

// The catch raises the ball below its cap (a level the final check turned
// into "MAX" counts as the cap), lets the ball through the lid into the
// pipe, and the pipe kicks it down the trees.
TEST_F(MarvetPipes, NeckCatchRaisesTheBallBelowItsCapAndKicksIt) {
  struct Case {
    Value before;
    Value after;
    int maxI;
  };
  for (const Case& c : {Case{Value(1), Value(2), 1}, Case{Value(2), Value(2), 0},
                        Case{Value("MAX"), Value("MAX"), 0}}) {
    SCOPED_TRACE(c.before.toText());
    g().gotoAndPlay("retry");
    tick();
    ringLaid();
    g().setLevel(3, c.before);
    clip("vorn.all.t7.kubi").gotoAndPlay("ball");
    tick(5);
    EXPECT_EQ(g().level(3), c.after);
    EXPECT_EQ(g().max_i, c.maxI);
    ASSERT_GT(ticksUntilLabel("vorn.all.t7.paip02.p2", "hiraku", 40), 0);
    ASSERT_GT(ticksUntilLabel("vorn.all.t7.paip02.p2", "toziru", 40), 0);
    ASSERT_GT(ticksUntilLabel("vorn.all.t7.paip02.ball", "on_stay", 40), 0);
    ASSERT_GT(ticksUntilLabel("vorn.all.t7.paip02", "kick", 100), 0);
    EXPECT_EQ(clip("vorn.all.t7.kubi").currentFrame(), 118);
    ASSERT_GT(ticksUntilLabel("vorn.all.t7", "ball_start", 60), 0);
    EXPECT_EQ(label("vorn.all.t4"), "ball_start");
    EXPECT_EQ(label("vorn.all.t7.paip02.ball"), "non");
    EXPECT_EQ(g().kick_first, 1);
    EXPECT_FALSE(finished());
  }
}

// A catch after exactly one kick finishes the game at once; the kick that
// follows sends the neck back.
TEST_F(MarvetPipes, SecondCatchAfterOneKickFinishesTheGame) {
  ringLaid();
  g().kick_first = 1;
  clip("vorn.all.t7.kubi").gotoAndPlay("ball");
  tick(38);
  EXPECT_FALSE(finished());
  tick(2);
  EXPECT_TRUE(finished());
  ASSERT_GT(ticksUntilLabel("vorn.all.t7.kubi", "kaeru", 120), 0);
  EXPECT_EQ(g().kick_first, 2);
  ASSERT_GT(ticksUntilLabel("vorn.all.t7.kubi", "stay", 40), 0);
}

// The ball down pipe 4 over the springs: a spring on no pedestal loses it
// and finishes the game; a spring on its pedestal below its top level
// swallows it, and the game ends there; otherwise it bounces on into pipe 5
// and out onto the floor.
TEST_F(MarvetPipes, KickedBallBouncesOverTheSpringsByTheirKind) {
  struct Case {
    const char* name;
    int bane;
    Value m8;
    const char* pairEnds;  // paip4_5's label when done
    bool throughPipe5;
    bool finishes;
  };
  const std::vector<Case> cases = {
      {"no pedestal", 2, Value(1), "no_spring", false, true},
      {"weak spring: it swallows the ball", 1, Value(1), "non", false, true},
      {"strong spring", 1, Value(2), "bane", true, false},
      {"strong spring, checked", 1, Value("MAX"), "bane", true, false},
      {"no spring", 0, Value(1), "bane", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g().gotoAndPlay("retry");
    tick();
    g().bane = c.bane;
    g().setLevel(8, c.m8);
    for (const char* b : {"vorn.all.paip4_5.paip4.ball1", "vorn.all.paip4_5.paip4.ball2"})
      clip(b).gotoAndPlay("on");
    tick(140);
    EXPECT_EQ(label("vorn.all.paip4_5"), c.pairEnds);
    EXPECT_EQ(g().level(3), c.bane == 2 ? Value(0) : Value(1));
    EXPECT_EQ(label("vorn.all.paip4_5.paip5"), c.throughPipe5 ? "ball" : "");
    EXPECT_EQ(label("vorn.all.vorn"), c.throughPipe5 ? "go" : "");
    EXPECT_EQ(finished(), c.finishes);
  }
}

// The first ball through pipe 5 moves the pipe on and later balls start a
// frame on; each comes out and lands.
TEST_F(MarvetPipes, PipeFiveMarksItsFirstBall) {
  auto& pipe = dynamic_cast<marvet::MarvetPipe5&>(clip("vorn.all.paip4_5.paip5"));
  EXPECT_EQ(pipe.b_frame, 6);
  pipe.gotoAndStop("ball");
  tick(3);
  EXPECT_EQ(pipe.b_frame, 7);
  EXPECT_EQ(pipe.currentFrame(), 11);
  tick(30);
  EXPECT_EQ(label("vorn.all.vorn"), "go");
  pipe.gotoAndStop("ball");
  EXPECT_EQ(clip("vorn.all.paip4_5.paip5.balll").currentFrame(), 7);
  tick(3);
  EXPECT_EQ(pipe.currentFrame(), 10);
}

// The bare tree top loses the ball that falls on it or bounces off the
// turtle: the ball's level drops to 0 and the game is finished.
TEST_F(MarvetPipes, BareTreeTopLosesTheBall) {
  for (const char* stretch : {"ball", "bound"}) {
    SCOPED_TRACE(stretch);
    g().gotoAndPlay("retry");
    tick();
    clip("vorn.all.t7.kubi_nashi").gotoAndPlay(stretch);
    tick(30);
    EXPECT_EQ(g().level(3), Value(1));
    EXPECT_FALSE(finished());
    tick(50);
    EXPECT_EQ(g().level(3), Value(0));
    EXPECT_TRUE(finished());
    tick(30);
    EXPECT_EQ(clip("vorn.all.t7.kubi_nashi").currentFrame(), 1);
  }
}

// The neck shows on tree t7 only once the bone has reached level 4 (its
// cap counts) and the creature has its limbs; on another tree never.
TEST_F(MarvetPipes, NeckShowsOnTreeSevenOnlyOnceStretched) {
  struct Case {
    const char* tree;
    Value m1;
    int teashi;
    bool shown;
  };
  for (const Case& c : {Case{"t7", Value(1), 1, false}, Case{"t7", Value(4), 0, false},
                        Case{"t7", Value(4), 1, true}, Case{"t7", Value("MAX"), 1, true},
                        Case{"t4", Value(5), 1, false}}) {
    SCOPED_TRACE(std::string(c.tree) + " " + c.m1.toText());
    g().setLevel(1, c.m1);
    g().teashi_ok = c.teashi;
    ClipPtr neck = createClip("MARVET_NECK");
    neck->setName("kubi_again");
    clip(std::string("vorn.all.") + c.tree).addChild(neck);
    tick();
    EXPECT_EQ(neck->visible(), c.shown);
    neck->removeFromParent();
  }
}

}  // namespace
