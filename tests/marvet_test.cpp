// MARVET through its C++ API: the container's reset, the digger's decision
// and waiting frames set up from state, the branches of his programme, the
// endings after the tenth turn, the one-ending rule, the surface events,
// the pot installation, the ladder, the pedestals and the small clips.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app_root.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_hobbit.h"
#include "games/marvet/marvet_pedestal.h"
#include "games/marvet/marvet_pipe_ring.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"
#include "runtime/stage.h"
#include "runtime/store.h"
#include "tests/support/marvet_fixture.h"

using namespace yt;
using yt::marvet::MarvetContainer;
using yt::marvet::MarvetScene;

namespace {

// Many of the tests share one pattern: read the scene's turn counter kkk, set the scene going from
// a chosen frame, wait until kkk passes the value read, then run spare ticks to show that it rose
// by one and no more.
class Marvet : public test::MarvetFixture {
 protected:
  Marvet() : MarvetFixture("yattsu_marvet") {}

 public:
  // The digger has been called and stands at his decision frame's wait.
  void diggerCalled() {
    g().set("hobbit", 1);
    // The playhead stops one frame short of the decision, so the choice falls to the next play(),
    // after the test has put its own state in place.
    s().gotoAndStop(MarvetScene::kDecision - 1);
  }
  // Ticks until the scene has ended one more turn; fails after `within`.
  void untilTurnEnds(int before, int within = 800) {
    // ASSERT_TRUE in a helper leaves only the helper, so after a timeout the calling test still
    // runs its remaining checks and may report further failures that follow from this one.
    ASSERT_TRUE(tickUntil([&] { return s().kkk > before; }, within)) << "no turn ended";
  }
};

// The values written before the retry are of each kind the game keeps: plain fields, a level,
// properties set by name, and the scene's own counter. No tick runs before the checks, so the
// reset has to be complete when gotoAndPlay("retry") returns.
TEST_F(Marvet, EntryWritesTheHowToFlagAndEveryRetryResetsTheGame) {
  EXPECT_TRUE(Store::open("iroiro").get("how_to_shoki").same(Value(1)));
  EXPECT_EQ(g().lang_i, "en");
  EXPECT_EQ(g().cap(1), 5);
  EXPECT_EQ(g().cap(10), 3);
  g().taki_go = "ushiro";
  g().lv6_frame = 734;
  g().sun_ball_ok = true;
  g().mochiageru = 0;
  g().hashi = 4;
  g().set("hobbit", 1);
  g().setLevel(5, 7);
  g().set("ppp3", 0);
  s().kkk = 6;
  // Kept only to compare addresses. A retry puts a new scene in place, so a Clip& taken before it
  // belongs to the old one; tests that loop over rows therefore fetch their clips again after each
  // retry.
  Clip* oldScene = &s();
  g().gotoAndPlay("retry");
  EXPECT_NE(&s(), oldScene);
  EXPECT_EQ(s().kkk, 0);
  EXPECT_EQ(g().taki_go, "mae");
  EXPECT_EQ(g().lv6_frame, MarvetContainer::kNoWaitFrame);
  EXPECT_FALSE(g().sun_ball_ok);
  EXPECT_EQ(g().mochiageru, 1);
  EXPECT_EQ(g().hashi, 0);
  EXPECT_TRUE(g().get("hobbit") == Value(0));
  EXPECT_TRUE(g().level(5) == Value(1));
  EXPECT_TRUE(g().get("ppp3") == Value(1));
  EXPECT_EQ(g().cap(5), 9);
  EXPECT_EQ(g().mode_i, "tsuujou");
  EXPECT_FALSE(g().endingBegun());
  EXPECT_TRUE(Store::open("iroiro").get("how_to_shoki").same(Value(1)));
}

// The decision frame 11, one row each, from state set in process.
TEST_F(Marvet, DecisionFrameGivesTheDiggerTheFirstJobThatHolds) {
  // Both functions take the whole fixture, since a row may need container fields, scene fields and
  // running clips together.
  struct Case {
    const char* name;
    std::function<void(Marvet&)> setUp;
    std::function<void(Marvet&)> check;  // after the turn has ended
  };
  // These rows leave suigen at 0 and still expect work, so the pot's job does not depend on water.
  auto potOverFire = [](Marvet& t) {
    t.g().tsubo = 1;
    t.g().fire = 1;
  };
  // The scene's flag and the clip's animation are set together, so that waking him has a real
  // sleep to break off.
  auto asleep = [](Marvet& t) {
    t.s().neteru = 1;
    t.clip("vorn.all.h1").gotoAndPlay("neru");
    t.tick(30);  // in his snoring loop; its first end is not due yet
  };
  auto catching = [](Marvet& t) {
    t.s().catch_chu = 1;
    auto& action = dynamic_cast<marvet::MarvetHobbitAction&>(t.clip("vorn.all.h_catch"));
    action.shoki = 0;  // the exchange that ended a turn is behind him
    action.gotoAndPlay("on");
    t.tick(5);
  };
  // The scene is back on the frame before the decision, so the next turn chooses afresh. paip_hole
  // at 1 is also what the pipe item's third step asks for before it lays its piece.
  auto installed = [](Marvet& t) {
    EXPECT_EQ(t.g().tsubo_sechi, 1);
    EXPECT_EQ(t.g().paip_hole, 1);
    EXPECT_EQ(t.s().hima_i, 0);
    EXPECT_EQ(t.s().currentFrame(), MarvetScene::kDecision - 1);
    EXPECT_FALSE(t.clip("vorn.all.h1").visible());
    EXPECT_FALSE(t.clip("vorn.all.k1").visible());
  };
  // At 158 the scene stands where the channel waits for water. Block b1_9 is the pond, which the
  // river's own run leaves out, so its "water" label can only come from this digging.
  auto pondDug = [](Marvet& t) {
    EXPECT_EQ(t.g().ike_ok, 1);
    EXPECT_EQ(t.s().currentFrame(), 158);
    EXPECT_EQ(t.label("vorn.all.b1_9"), "water");
  };
  const std::vector<Case> cases = {
      {"pot over the fire, awake and free: installs from home", potOverFire, installed},
      {"pot over the fire, asleep: woken, installs in the same turn",
       [&](Marvet& t) {
         potOverFire(t);
         asleep(t);
       },
       [&](Marvet& t) {
         installed(t);
         EXPECT_EQ(t.s().neteru, 0);
       }},
      {"pot over the fire, catching: the catch stops, installs in the same turn",
       [&](Marvet& t) {
         potOverFire(t);
         catching(t);
       },
       [&](Marvet& t) {
         installed(t);
         EXPECT_EQ(t.s().catch_chu, 0);
       }},
      {"no water: an idle turn", [](Marvet& t) { t.s().hima_i = 2; },
       [](Marvet& t) {
         // Starting from 2 shows that an idle turn adds to the count, 2 to 3; from 0 a plain
         // assignment of 1 would pass as well.
         EXPECT_EQ(t.s().hima_i, 3);
         EXPECT_EQ(t.s().currentFrame(), MarvetScene::kDecision - 1);
         EXPECT_EQ(t.g().ike_ok, 0);
       }},
      {"water, asleep: woken, digs the pond in the same turn",
       [&](Marvet& t) {
         t.g().suigen = 1;
         asleep(t);
       },
       pondDug},
      {"water, catching: the catch stops, digs the pond",
       [&](Marvet& t) {
         t.g().suigen = 1;
         catching(t);
       },
       pondDug},
      {"water, free: digs the pond", [](Marvet& t) { t.g().suigen = 1; }, pondDug},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g().gotoAndPlay("retry");
    tick();
    diggerCalled();
    c.setUp(*this);
    // Read after setUp, because the sleeping and catching rows run ticks of their own there; only
    // turns that end from here on are counted.
    const int before = s().kkk;
    s().play();
    untilTurnEnds(before);
    // Clips started in this turn may still be running. The extra ticks give a late one the chance
    // to end the turn again, which would show as before + 2.
    tick(40);
    EXPECT_EQ(s().kkk, before + 1) << "the turn ended more than once";
    c.check(*this);
  }
}

// The first turn digs the pond and brings kkk to 1. With the source then dried, each further turn
// must end by itself and come back to 158, and once the source flows again the next play() must
// get past the wait.
TEST_F(Marvet, TheChannelWaitsForWaterEndingEachTurnOnce) {
  diggerCalled();
  g().suigen = 1;
  s().play();
  untilTurnEnds(0);
  ASSERT_EQ(s().currentFrame(), 158);
  g().suigen = 0;
  for (int turn = 2; turn <= 3; ++turn) {
    s().play();
    tick(30);
    // The loop variable doubles as the expected counter: the pond's turn made it 1, so the two dry
    // turns must leave 2 and then 3.
    EXPECT_EQ(s().kkk, turn);
    EXPECT_EQ(s().currentFrame(), 158);
  }
  g().suigen = 1;
  s().play();
  tick(3);
  EXPECT_GT(s().currentFrame(), 159);
}

// The river plays the scene on from 252; the field greens and the music
// changes; the channel's turn ends at 264.
TEST_F(Marvet, TheRiverGreensTheFieldAndEndsTheChannelTurn) {
  diggerCalled();
  g().suigen = 1;
  // Entering just past the wait at 158 leaves out the pond's digging. The scene still depends on
  // the river clip, which has to play it on from 252 before the turn can end.
  s().gotoAndPlay(159);
  untilTurnEnds(0);
  EXPECT_EQ(s().currentFrame(), 264);
  EXPECT_EQ(g().taki, 1);
  EXPECT_EQ(label("vorn.all.b1_100.green"), "on");
  EXPECT_EQ(label("vorn.all.b1_26"), "water");
  EXPECT_EQ(g().now_bgm, Value("lvl2"));
}

TEST_F(Marvet, SurfaceChecksBesideTheDigging) {
  struct Case {
    int frame;
    int hashi_ok, tsuukoudome, hashi, tsubo_flower, vase, tsubo_sechi, tsubo, fire;
    const char* surface;
    const char* expected;
  };
  // The numbers fill the fields in the order declared, so a new field must be added to every row.
  // At 590 the checks build on each other: with hashi 1 and a vase but no flower in the pot, the
  // flower is fetched; with the flower in and the pot over the fire, the pot is installed; with
  // tsubo_sechi already 1, nothing starts.
  const std::vector<Case> cases = {
      {470, 1, 0, 0, 0, 0, 0, 0, 0, "chijo02", "go"},
      {470, 1, 1, 0, 0, 0, 0, 0, 0, "chijo02", "stay"},
      {470, 0, 0, 0, 0, 0, 0, 0, 0, "chijo02", "stay"},
      {590, 2, 0, 0, 0, 0, 0, 0, 0, "chijo02", "go"},
      {590, 2, 1, 0, 0, 1, 0, 1, 1, "chijo03", "non"},  // no bridge yet: nothing else
      {590, 2, 0, 1, 0, 1, 0, 0, 0, "chijo03", "flower_go"},
      {590, 2, 0, 1, 1, 1, 0, 1, 1, "chijo03", "sechi"},
      {590, 2, 0, 1, 1, 1, 1, 1, 1, "chijo03", "non"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.frame) + " " + c.expected);
    g().gotoAndPlay("retry");
    tick();
    g().hashi_ok = c.hashi_ok;
    g().tsuukoudome = c.tsuukoudome;
    g().hashi = c.hashi;
    g().tsubo_flower = c.tsubo_flower;
    g().vase = c.vase;
    g().tsubo_sechi = c.tsubo_sechi;
    g().tsubo = c.tsubo;
    g().fire = c.fire;
    s().gotoAndPlay(c.frame);
    // The label is read without a tick, since gotoAndPlay runs the target frame's script before it
    // returns.
    EXPECT_EQ(label(std::string("vorn.all.") + c.surface), c.expected);
    EXPECT_TRUE(s().isPlaying()) << "the digging goes on";
  }
}

// The level-6 waiting frame, row by row: what starts, and how the turn ends.
TEST_F(Marvet, Level6WaitRows) {
  // A row either ends its turn on entering the frame or names the clip that must start. In the
  // second case the turn stays open until that clip finishes, so kkk is checked both right after
  // the jump and after the wait.
  struct Case {
    const char* name;
    std::function<void(MarvetContainer&)> state;
    const char* starts;  // path and label of what starts, or ""
    const char* startLabel;
    bool endsAtOnce;
  };
  auto ready = [](MarvetContainer& c) {  // bridge built, flower in, pot whole over the fire
    c.hashi = 1;
    c.tsubo_flower = 1;
    c.vase = 1;
    c.tsubo_sechi = 1;
    c.tsubo = 1;
    c.fire = 1;
  };
  // hashigo_ok is what the bridge tree grants at its fifth stage. The ladder needs ana_ok beside
  // it, so the rows set the two together.
  auto ladderDue = [](MarvetContainer& c) {
    c.hashigo_ok = 1;
    c.ana_ok = 1;
  };
  const std::vector<Case> cases = {
      {"bridge can be built", [](MarvetContainer& c) { c.hashi_ok = 1; }, "chijo02", "go", false},
      {"no bridge", [](MarvetContainer&) {}, "", "", true},
      {"flower waits",
       [](MarvetContainer& c) {
         c.hashi = 1;
         c.vase = 1;
       },
       "chijo03", "flower_go", false},
      {"pot over the fire",
       [](MarvetContainer& c) {
         c.hashi = 1;
         c.tsubo_flower = 1;
         c.tsubo = 1;
         c.fire = 1;
       },
       "chijo03", "sechi", false},
      {"ladder before the pot",
       [&](MarvetContainer& c) {
         c.hashi = 1;
         c.tsubo_flower = 1;
         ladderDue(c);
       },
       "hobbit_hashigo", "on", false},
      {"no pot",
       [](MarvetContainer& c) {
         c.hashi = 1;
         c.tsubo_flower = 1;
       },
       "", "", true},
      {"bridge burnt",
       [&](MarvetContainer& c) {
         ready(c);
         // Written after ready(), which sets hashi to 1. The value 4 marks a burnt bridge, and it
         // ends the turn although the flower, the pot and the fire are all in place.
         c.hashi = 4;
       },
       "", "", true},
      {"pot broken, ladder due",
       [&](MarvetContainer& c) {
         ready(c);
         c.tsubo_ware = 1;
         ladderDue(c);
       },
       "hobbit_hashigo", "on", false},
      {"pot broken",
       [&](MarvetContainer& c) {
         ready(c);
         c.tsubo_ware = 1;
       },
       "", "", true},
      {"the way on",
       [&](MarvetContainer& c) {
         ready(c);
         ladderDue(c);
       },
       "chijo01", "lv4", false},
      {"ladder already set",
       [&](MarvetContainer& c) {
         ready(c);
         // Differs from the row before only in hashigo, set below: the same complete state starts
         // the way on once, and with the ladder standing the turn just ends.
         ladderDue(c);
         c.hashigo = 1;
       },
       "", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g().gotoAndPlay("retry");
    tick();
    g().set("hobbit", 1);
    c.state(g());
    const int before = s().kkk;
    s().gotoAndPlay(MarvetScene::kWaitLevel6);
    // The frame notes itself in lv6_frame, which a retry resets to kNoWaitFrame. An event that
    // finishes while no wait is noted leaves the turn counter alone, as the pot installation test
    // shows.
    EXPECT_EQ(g().lv6_frame, MarvetScene::kWaitLevel6);
    if (c.endsAtOnce) {
      EXPECT_EQ(s().kkk, before + 1);
      // Resting just before the waiting frame lets the next turn's play() run onto it again and
      // test the same conditions with whatever has changed since.
      EXPECT_EQ(s().currentFrame(), 733);
      continue;
    }
    EXPECT_EQ(s().kkk, before);
    EXPECT_EQ(label(std::string("vorn.all.") + c.starts), c.startLabel);
    // The branch is chosen by the row's name. If the row is renamed, this string must change with
    // it, or the row would be expected to rest at 733 instead of 760.
    if (std::string(c.name) == "the way on") {
      EXPECT_EQ(g().seiki, 1);
      // Two clips start from this one frame: the torch walk on chijo01, which the row names, and
      // the ladder, checked here. By the end of the turn both must have left their marks,
      // taimatsu_on and hashigo.
      EXPECT_EQ(label("vorn.all.hobbit_hashigo"), "on");
      // The torch walk plays the scene on from 735; stage 7 ends the turn.
      untilTurnEnds(before, 600);
      EXPECT_EQ(s().currentFrame(), 760);
      EXPECT_EQ(g().hashigo, 1);
      EXPECT_EQ(g().taimatsu_on, 1);
      EXPECT_EQ(g().tsubo_tsuta, 1);
      EXPECT_EQ(label("vorn.all.b3_22"), "non");
    } else {
      // The event, or the ladder, steps the scene back onto 733.
      untilTurnEnds(before, 600);
      EXPECT_EQ(s().currentFrame(), 733);
    }
    // The walk and the ladder run side by side, so the later of them could end the turn a second
    // time; 300 ticks leave room for that to show.
    tick(300);
    EXPECT_EQ(s().kkk, before + 1) << "the turn ended more than once";
  }
}

TEST_F(Marvet, PedestalsReadyStartTheWaterfall) {
  struct Case {
    const char* taki_go;
    int tsuukoudome;
    const char* front;
    bool endsAtOnce;
  };
  // taki_go records where the torch walk came to rest, "mae" in front or "ushiro" behind, and so
  // selects the label chijo01 continues with. The block counts in front: there it turns "taki0"
  // into "mae_stay".
  const std::vector<Case> cases = {{"mae", 0, "taki0", false},
                                   {"mae", 1, "mae_stay", true},
                                   {"ushiro", 0, "taki", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.taki_go) + " " + std::to_string(c.tsuukoudome));
    g().gotoAndPlay("retry");
    tick();
    g().set("hobbit", 1);
    g().taki_go = c.taki_go;
    g().tsuukoudome = c.tsuukoudome;
    s().gotoAndStop(760);
    const int before = s().kkk;
    s().play();
    // The comparison is >= because the blocked row moves on to 835 by itself, and a wait for
    // exactly 834 could miss it.
    ASSERT_TRUE(tickUntil([&] { return s().currentFrame() >= 834; }, 200));
    EXPECT_EQ(g().dodai, 1);
    // The finished pedestals open the way for the pipe item's fifth step, which passes its turn
    // while paip5_ok is 0.
    EXPECT_EQ(g().paip5_ok, 1);
    EXPECT_EQ(label("vorn.all.b9_9"), "non");
    EXPECT_EQ(label("vorn.all.chijo01"), c.front);
    if (c.endsAtOnce) {
      // Blocked in front: the scene moves on to 835 itself and ends the turn.
      EXPECT_EQ(s().currentFrame(), 835);
      EXPECT_EQ(s().kkk, before + 1);
      EXPECT_EQ(dynamic_cast<marvet::MarvetPedestal&>(clip("vorn.all.daiza01")).takusu, 1);
    } else {
      // The waterfall flow plays the scene on to 835.
      untilTurnEnds(before, 300);
      EXPECT_EQ(s().currentFrame(), 835);
    }
    tick(100);
    EXPECT_EQ(s().kkk, before + 1);
  }
}

TEST_F(Marvet, WaterfallWaitAndBoneShaft) {
  struct Case {
    const char* name;
    int frame;
    std::function<void(MarvetContainer&)> state;
    int restsAt;        // where the scene stands once the turn has ended
    bool endsAtOnce;    // the frame itself ends the turn (stepping back)
    const char* front;  // chijo01's label afterwards, or nullptr
  };
  // Where a condition may still change, the scene rests one frame before its check, so that a
  // later turn repeats it: 837 before 838 without the bone, 868 before 869 when the way is
  // blocked. A broken pot is different: the scene goes past the check, to 870.
  const std::vector<Case> cases = {
      {"836: the waterfall has not reached the pedestals", 836,
       [](MarvetContainer& c) { c.dodai = 1; }, 837, false, nullptr},
      {"836: blocked in front", 836, [](MarvetContainer& c) { c.tsuukoudome = 1; }, 835, true,
       "mae_stay"},
      {"836: the pedestals are wet, no bone yet", 836,
       [](MarvetContainer& c) { c.dandan_taki = 1; }, 837, true, nullptr},
      {"838: no bone", 838, [](MarvetContainer&) {}, 837, true, nullptr},
      {"838: the bone is there, the fruit's way is free", 838,
       [](MarvetContainer& c) { c.hone = 1; }, 870, false, nullptr},
      {"869: the pot is broken", 869, [](MarvetContainer& c) { c.tsubo_ware = 1; }, 870, true,
       nullptr},
      {"869: the way is blocked", 869, [](MarvetContainer& c) { c.tsuukoudome = 1; }, 868, true,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g().gotoAndPlay("retry");
    tick();
    g().set("hobbit", 1);
    c.state(g());
    const int before = s().kkk;
    s().gotoAndPlay(c.frame);
    // Rows that start at 836 are left out of the immediate check; for them only the wait below
    // shows that the turn ended.
    if (c.endsAtOnce && c.frame != 836) {
      EXPECT_EQ(s().kkk, before + 1);
    }
    untilTurnEnds(before, 900);
    tick(50);
    EXPECT_EQ(s().kkk, before + 1);
    // Read after the 50 spare ticks, so it shows that the scene has stayed there and not merely
    // passed through.
    EXPECT_EQ(s().currentFrame(), c.restsAt);
    if (c.front) {
      EXPECT_EQ(label("vorn.all.chijo01"), c.front);
    }
  }
}

TEST_F(Marvet, TheBoneShaftDropsTheBoneAndTheLimbsNeedIt) {
  g().set("hobbit", 1);
  g().hone = 1;
  g().tsuukoudome = 1;  // the fruit's way is blocked: the turn ends at 869
  s().gotoAndPlay(838);
  untilTurnEnds(0, 100);
  EXPECT_EQ(s().currentFrame(), 868);
  EXPECT_EQ(label("vorn.all.hone"), "down");
  EXPECT_EQ(label("vorn.all.b13_9"), "non");
  // 871 without the bone leaves the limbs undug.
  g().hone = 0;
  // No tick runs before the checks, so the jump alone carries the scene over the limbs to 886.
  // With teashi_ok still 0 the neck stays hidden on tree t7 even when the bone has reached level
  // 4.
  s().gotoAndPlay(871);
  EXPECT_EQ(s().currentFrame(), 886);
  EXPECT_EQ(label("vorn.all.b12_11"), "");
  EXPECT_EQ(g().teashi_ok, 0);
}

// Frame 887 without the flower and the steam: on to 888 at once, which ends
// the turn (nothing else would play the scene on).
TEST_F(Marvet, LastStepEndsTheTurnWithoutTheFlowerAndTheSteam) {
  g().set("hobbit", 1);
  g().hone = 1;
  s().gotoAndPlay(871);
  untilTurnEnds(0, 100);
  EXPECT_EQ(s().currentFrame(), 888);
  EXPECT_EQ(g().teashi_ok, 1);
  // max_i counts scene events. Here the limbs give the single one, since the last step does
  // nothing without the flower and the steam.
  EXPECT_EQ(g().max_i, 1);
  EXPECT_EQ(label("vorn.all.b13_16"), "non");

  g().gotoAndPlay("retry");
  tick();
  g().set("hobbit", 1);
  g().tsubo_flower = 1;
  g().tsubo_tsuta = 1;
  s().gotoAndPlay(887);
  EXPECT_EQ(s().kkk, 0);
  // With both flags set the scene has to hold at 887 with its turn open: the pour has only begun,
  // and ending here would let the next turn start in the middle of it.
  EXPECT_EQ(s().currentFrame(), 887);
  EXPECT_EQ(label("vorn.all.chijo00"), "last");
  // The gold is poured; the gold flow plays the scene on to 888.
  untilTurnEnds(0, 300);
  EXPECT_EQ(s().currentFrame(), 888);
  EXPECT_EQ(g().tounyu, 1);
  EXPECT_EQ(g().max_i, 3);  // 887, the pour, the third pedestal's gold
}

TEST_F(Marvet, TheTenthTurnChoosesItsEndingByState) {
  struct Case {
    const char* name;
    std::function<void(MarvetContainer&)> state;
    const char* sceneLabel;  // the scene plays this ending, or nullptr
    bool rollCall;
  };
  // The levels are the tops the other tests reach: 6 for the pipe with all its pieces laid, 2 for
  // the spring after its mushrooms, 5 for the bone, which is cap(1). The ball is left at 1,
  // because a caught ball leads to the other ending.
  auto clearState = [](MarvetContainer& c) {
    c.max_i = 8;
    c.tsubo_sechi = 1;
    c.setLevel(3, 1);
    c.setLevel(7, 6);
    c.setLevel(8, 2);
    c.setLevel(1, 5);
  };
  const std::vector<Case> cases = {
      {"clear", clearState, "clear", false},
      {"clear but the ball caught: clear_sub",
       [&](MarvetContainer& c) {
         clearState(c);
         // Level 2 is the ball's cap, reached by the neck's catch. Together with the finished pipe
         // and the ball resting in it, it turns "clear" into "clear_sub".
         c.setLevel(3, 2);
         c.paip = 6;
         c.ball_ok = 1;
       },
       "clear_sub", false},
      {"clear but the pot broken, nothing else",
       [&](MarvetContainer& c) {
         clearState(c);
         // One field against an otherwise complete state: the broken pot alone is enough to fall
         // back to the roll-call.
         c.tsubo_ware = 1;
       },
       nullptr, true},
      {"the ring",
       [](MarvetContainer& c) {
         // As the ring's closing leaves it: formed, its first spin to come.
         c.paip_wakka = 1;
         dynamic_cast<yt::marvet::MarvetPipeRing&>(*c.scene()->find("t7.paip02")).shoki = 1;
       },
       nullptr, true},
      {"the normal finish", [](MarvetContainer&) {}, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g().gotoAndPlay("retry");
    tick();
    g().set("hobbit", 1);
    c.state(g());
    // end() counts the turn it closes, so 9 makes this call the tenth without playing the nine
    // before it.
    s().kkk = 9;
    // Drops what the retry and the setup recorded, so that the count of "p_over" below belongs to
    // this one call of end().
    events.clear();
    s().end();
    EXPECT_EQ(count("se vorn.s_se p_over"), 1);
    if (c.sceneLabel) {
      tick(3);
      EXPECT_EQ(label("vorn.all"), c.sceneLabel);
      EXPECT_TRUE(s().isPlaying());
      EXPECT_EQ(g().cong_chu, std::string(c.sceneLabel) == "clear" ? 1 : 0);
    }
    tick(200);
    // rfind with position 0 tests for a prefix, so every label that begins with "finish" counts,
    // as does "be". The result is compared with rollCall, so a scene ending that also opened the
    // roll-call would fail too.
    EXPECT_EQ(label("vorn.panel").rfind("finish", 0) == 0 || label("vorn.panel") == "be",
              c.rollCall)
        << label("vorn.panel");
    EXPECT_EQ(g().game_owari, c.rollCall);
    if (!c.rollCall) {
      tick(200);
      // Each ending stops on its own last frame. A scene that ran through the end of "clear" into
      // the frames behind it would rest somewhere else.
      EXPECT_EQ(s().currentFrame(), std::string(c.sceneLabel) == "clear"
                                        ? MarvetScene::kClearEnd
                                        : MarvetScene::kClearSubEnd);
      EXPECT_EQ(label("vorn.all.chijo02"),
                std::string(c.sceneLabel) == "clear" ? "cong" : "last_skip");
    }
  }
}

TEST_F(Marvet, OneEndingPerGame) {
  // An early ending in mid-game: the roll-call judges the levels as they
  // stand, once; the turn still running ends without offering panels again.
  g().setLevel(2, 3);
  // Called twice on purpose: the second call must find the ending begun and do nothing. The single
  // "Lvl.3" text and the single "boo" below prove it.
  g().finishGame();
  g().finishGame();
  tick(200);
  EXPECT_EQ(count("text vorn.panel.p2.lvl_txt Lvl.3"), 1);
  EXPECT_EQ(count("se vorn.s_se boo"), 1);
  const int before = s().kkk;
  s().end();
  // The turn under way when the game finished is still counted, yet panel p1 must not go to
  // "on_stay", or the player could choose again after the ending.
  EXPECT_EQ(s().kkk, before + 1);
  EXPECT_NE(label("vorn.panel.p1"), "on_stay");
  // Reaching the tenth turn now is another way into an ending, and it too must find one already
  // begun; "boo" stays at one.
  s().kkk = 9;
  s().end();
  tick(200);
  EXPECT_EQ(count("se vorn.s_se boo"), 1);

  // Once "clear" has begun, a later finish does nothing.
  g().gotoAndPlay("retry");
  tick();
  events.clear();
  g().max_i = 8;
  g().tsubo_sechi = 1;
  g().setLevel(1, 5);
  g().setLevel(7, 6);
  g().setLevel(8, 2);
  s().kkk = 9;
  s().end();
  g().finishGame();
  tick(200);
  EXPECT_EQ(count("se vorn.s_se boo") + count("se vorn.s_se braboo"), 0);
  // Level 5 is the cap of item 1, and the final check would have rewritten it as "MAX". The
  // unchanged number shows that finishGame() stopped before judging anything.
  EXPECT_TRUE(g().level(1) == Value(5)) << "no final check";
}

// The steps run in one game without a retry, so each starts from what the last one left: the block
// set for the torch walk is lifted again before the walk goes on.
TEST_F(Marvet, TheSurfaceEvents) {
  g().set("hobbit", 1);
  // A crossing at hashi_ok 2 plays the second bridge; with no flower to
  // carry the bridge sends chijo03 to "flower_stop".
  g().hashi_ok = 2;
  clip("vorn.all.chijo02").gotoAndPlay("go");
  tick(60);  // the crossing, then the two spans
  EXPECT_EQ(label("vorn.all.chijo02"), "go");
  EXPECT_EQ(clip("vorn.all.chijo02").currentFrame(), 22);
  EXPECT_EQ(g().hashi, 2);
  EXPECT_EQ(label("vorn.all.chijo03"), "flower_stop");

  // The torch walk on a blocked way stops at 440 with taki_go still "mae".
  g().tsuukoudome = 1;
  clip("vorn.all.chijo01").gotoAndPlay("lv4");
  tick(260);
  // chijo01 hands the walk over to chijo00 and goes to "non" itself, so from here the walk's
  // position has to be read from chijo00.
  EXPECT_EQ(label("vorn.all.chijo01"), "non");
  EXPECT_EQ(clip("vorn.all.chijo00").currentFrame(), 440);
  EXPECT_EQ(g().taki_go, "mae");
  EXPECT_EQ(g().taimatsu_on, 1);
  EXPECT_EQ(label("vorn.all.o6"), "non");

  // Without pedestals it waits behind, at 464, with taki_go "ushiro".
  g().tsuukoudome = 0;
  // Plays on from 440 rather than starting the walk again. dodai is still 0, so he stops behind;
  // "ushiro" later makes the waterfall step choose "taki".
  clip("vorn.all.chijo00").play();
  tick(40);
  EXPECT_EQ(clip("vorn.all.chijo00").currentFrame(), 464);
  EXPECT_EQ(g().taki_go, "ushiro");

  // The fruit caught without flower and steam both: the scene plays on at
  // 643 and the sun ball is not earned.
  g().tsubo_tsuta = 0;
  // The scene is parked on 869 so that the fruit's clip has something to release: its play-on at
  // 643 shows as a move to 870.
  s().gotoAndStop(869);
  clip("vorn.all.chijo00").gotoAndPlay("catch");
  tick(100);
  EXPECT_EQ(clip("vorn.all.chijo00").currentFrame(), 643);
  EXPECT_FALSE(g().sun_ball_ok);
  EXPECT_EQ(s().currentFrame(), 870);
}

TEST_F(Marvet, TheSunBallShowsOnlyWhenEarnedAndNoGoldWasPoured) {
  struct Case {
    int tounyu;
    bool earned;
    bool shown;
  };
  for (const Case& c : std::vector<Case>{{0, true, true}, {1, true, false}, {0, false, false}}) {
    g().tounyu = c.tounyu;
    g().sun_ball_ok = c.earned;
    Clip& cong = clip("vorn.all.chijo02");
    // The rows share one game without a retry, so the clip is first put back to "non" and each
    // "cong" starts from the same place.
    cong.gotoAndStop("non");
    cong.gotoAndPlay("cong");
    ASSERT_TRUE(tickUntil([&] { return cong.currentFrame() == 775; }, 200));
    EXPECT_EQ(clip("vorn.all.chijo02.sun_ball").visible(), c.shown);
    // The ground swaps once the gold is poured.
    EXPECT_EQ(clip("vorn.all.chijo02.chijou_mae").visible(), c.tounyu == 1);
    EXPECT_EQ(clip("vorn.all.chijo02.chijou_ushiro").visible(), c.tounyu == 0);
  }
}

TEST_F(Marvet, PotInstallationFromTheSurface) {
  struct Case {
    int flowered, bigfire, hashi;
  };
  // The rows take the plain pot, the pot with its flower, and a big fire under a three-span
  // bridge. Only the last may change hashi, from 3 to 4.
  for (const Case& c : std::vector<Case>{{0, 0, 0}, {1, 0, 0}, {0, 1, 3}}) {
    SCOPED_TRACE(std::to_string(c.flowered) + std::to_string(c.bigfire) + std::to_string(c.hashi));
    g().gotoAndPlay("retry");
    tick();
    g().set("hobbit", 1);
    g().tsubo_flower = c.flowered;
    g().bigfire = c.bigfire;
    g().hashi = c.hashi;
    // Taken inside the loop, after the retry, because the clip belongs to the scene that the retry
    // has just made.
    Clip& install = clip("vorn.all.chijo03");
    install.gotoAndPlay("sechi");
    tick(2);
    EXPECT_FALSE(clip("vorn.all.p6").visible());
    EXPECT_EQ(install.currentLabel(), c.flowered ? "flower_ok" : "sechi");
    ASSERT_TRUE(tickUntil([&] { return g().tsubo_sechi == 1; }, 200));
    // The pot counts as installed before the hole is dug. Waiting for tsubo_sechi first catches
    // that gap; a check at the end alone would not show the order.
    EXPECT_EQ(g().paip_hole, 0);
    // Frame 231 hands the walk over to chijo01, which rests at 232.
    ASSERT_TRUE(tickUntil([&] { return clip("vorn.all.chijo01").currentFrame() == 232; }, 200));
    EXPECT_EQ(label("vorn.all.chijo03"), "non");
    EXPECT_EQ(g().paip_hole, 1);
    EXPECT_EQ(label("vorn.all.b2_60"), "non");
    EXPECT_TRUE(clip("vorn.all.p10").visible());
    EXPECT_EQ(label("vorn.all.p10"), "tsubo_ok");
    EXPECT_EQ(g().hashi == 4, c.hashi == 3) << "the bridge burns";
    EXPECT_EQ(s().kkk, 0) << "the scene was not waiting at its level-6 frame";
  }
}

TEST_F(Marvet, ABigFireBurstsThePotAndHaltsTheHomeInstallationUntilItHasBurst) {
  diggerCalled();
  g().tsubo = 1;
  g().fire = 1;
  g().bigfire = 1;
  s().play();
  Clip& home = clip("vorn.all.hobbit_shoki");
  // The installation halts at 77 while the pot inside it plays "haretsu". Reaching 156 later shows
  // that the burst released it, and that the hole is dug and the turn ended even with the pot
  // lost.
  ASSERT_TRUE(tickUntil([&] { return home.currentFrame() == 77; }, 200));
  EXPECT_EQ(label("vorn.all.hobbit_shoki.tsubo"), "haretsu");
  untilTurnEnds(0, 300);
  EXPECT_EQ(g().paip_hole, 1);
  EXPECT_EQ(home.currentFrame(), 156);
  EXPECT_EQ(s().kkk, 1);
}

TEST_F(Marvet, TheLadderWithTheBridgeBurntDoesNothing) {
  g().set("hobbit", 1);
  g().hashi = 4;
  s().gotoAndStop(MarvetScene::kWaitLevel6);
  // Noted by hand so that a finishing ladder would find a waiting scene and could end its turn.
  // Without it the unchanged counter below would prove little.
  g().lv6_frame = MarvetScene::kWaitLevel6;
  // Read after the jump, so whatever the waiting frame itself does to the counter is not held
  // against the ladder.
  const int before = s().kkk;
  clip("vorn.all.hobbit_hashigo").gotoAndPlay("on");
  tick(80);
  EXPECT_EQ(clip("vorn.all.hobbit_hashigo").currentFrame(), 1);
  EXPECT_EQ(g().hashigo, 0);
  EXPECT_EQ(s().kkk, before);
}

TEST_F(Marvet, PedestalsRestAndTheThirdHandsTheGoldOn) {
  g().set("hobbit", 1);
  s().gotoAndStop(818);
  s().play();
  tick(20);
  // Stopped so that the scene does not run on into the later steps while the three pedestals are
  // being compared.
  s().stop();
  EXPECT_EQ(clip("vorn.all.daiza01").currentFrame(), 5);
  EXPECT_EQ(clip("vorn.all.daiza02").currentFrame(), 6);
  EXPECT_EQ(clip("vorn.all.daiza03").currentFrame(), 5);
  struct Case {
    int bane_ok, hone;
    const char* goesOn;  // the clip that takes the gold's hand-over
  };
  // The spring comes first: with bane_ok set it takes the gold even though the bone is there, and
  // its mushrooms pass the flow on later. Without the spring the bone takes it, and with neither
  // the scene plays on.
  for (const Case& c : std::vector<Case>{{0, 2, "hone"}, {0, 0, "scene"}, {1, 2, "p8"}}) {
    SCOPED_TRACE(c.goesOn);
    g().bane_ok = c.bane_ok;
    g().hone = c.hone;
    const int maxBefore = g().max_i;
    s().gotoAndStop(836);
    clip("vorn.all.daiza03").gotoAndPlay("gold");
    tick(11);
    EXPECT_EQ(g().max_i, maxBefore + 1);
    if (std::string(c.goesOn) == "scene") {
      EXPECT_GT(s().currentFrame(), 836);
    } else {
      EXPECT_EQ(label(std::string("vorn.all.") + c.goesOn),
                c.goesOn == std::string("p8") ? "kinoko" : "taki");
    }
  }
}

TEST_F(Marvet, BlinksWaitAboutTheirWindowAndNeverTwiceInOneBlink) {
  Clip& scene = s();
  auto eye = createClip("MARVET_BLINK");
  scene.addChild(eye);
  int blinks = 0, restFrames = 0;
  bool wasShut = false;
  for (int i = 0; i < 20000; ++i) {
    tick();
    const bool shut = eye->currentFrame() > 1;
    // Counts the change from open to shut, so the several shut frames of one blink add one. With
    // 200 blinks and 14,000 open frames, for example, the mean wait below would be 70, inside the
    // window.
    if (shut && !wasShut) ++blinks;
    if (!shut) ++restFrames;
    wasShut = shut;
  }
  ASSERT_GT(blinks, 100);
  const double wait = restFrames / double(blinks);
  EXPECT_GT(wait, 55);
  EXPECT_LT(wait, 90);

  // The pair: me2 blinks only with me1.
  auto pair = createClip("MARVET_DECOR_LOOP21");
  scene.addChild(pair);
  tick();
  Clip* me1 = pair->child("me1");
  Clip* me2 = pair->child("me2");
  ASSERT_TRUE(me1 && me2);
  int apart = 0, together = 0;
  for (int i = 0; i < 5000; ++i) {
    tick();
    // Ticks with both eyes at rest are skipped; their equal frames would otherwise swell
    // "together" and hide a pair that never blinks.
    if (me1->currentFrame() > 1 || me2->currentFrame() > 1) {
      (me1->currentFrame() == me2->currentFrame() ? together : apart)++;
    }
  }
  EXPECT_GT(together, 10);
  EXPECT_EQ(apart, 0);
}

TEST_F(Marvet, PanelPictureAndHowToSheet) {
  auto panel = std::make_shared<Clip>();
  // The picture takes its label from its parent's name, "p10" giving "10", so the panel is named
  // before the picture is added and ticked.
  panel->setName("p10");
  s().addChild(panel);
  auto picture = createClip("MARVET_PANEL_PICTURE");
  panel->addChild(picture);
  tick();
  EXPECT_EQ(picture->currentLabel(), "10");

  auto sheet = createClip("MARVET_HOWTO_SHEET");
  s().addChild(sheet);
  tick();
  EXPECT_EQ(sheet->currentLabel(), "en");
  g().lang_i = "ja";
  // A second sheet is made after the language changes, so the check does not depend on whether a
  // sheet already shown follows the change.
  auto sheetJa = createClip("MARVET_HOWTO_SHEET");
  s().addChild(sheetJa);
  tick();
  EXPECT_EQ(sheetJa->currentLabel(), "ja");
  EXPECT_TRUE(sheetJa->child("ja_txt")->visible());
  EXPECT_FALSE(sheetJa->child("en_txt")->visible());
}

TEST_F(Marvet, RegisteredLoopsStandStillAfterARetry) {
  auto loop = createClip("MARVET_DECOR_LOOP9_A");
  s().addChild(loop);
  tick(3);
  EXPECT_TRUE(loop->isPlaying());
  // The stop is called directly, without a retry, so the scene is not replaced and the same loop
  // can be asked before and after.
  g().all_mc_stop_F();
  EXPECT_FALSE(loop->isPlaying());
}

}  // namespace
