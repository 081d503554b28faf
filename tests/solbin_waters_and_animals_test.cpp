// SOLBIN's pond, cliff, water floors and fishing pond, herd and bird,
// animal area, pasture and trees: whole games in chosen orders, and single
// areas played from their labels with the order sequencer replaced by a
// probe that counts the hand-ons.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "games/solbin/solbin_landscape_calls.h"
#include "tests/support/solbin_fixture.h"

namespace yt {
namespace {

class SolbinWatersAndAnimals : public test::SolbinFixture {
 protected:
  void SetUp() override {
    SolbinFixture::SetUp();
    if (HasFatalFailure()) return;
    waitDealt();
  }
  void playTurns(const std::vector<int>& order, const std::function<void()>& eachTick = {}) {
    for (int n : order) {
      playTurn(n, eachTick);
      if (HasFatalFailure()) return;
    }
  }
  bool flag(const std::string& name) { return game().get(name).truthy(); }
  // Whether the clip at `path` shows the container's white flash.
  bool white(const std::string& path) {
    Clip* c = at(path);
    const ColorTransform& w = game().color_shiro;
    return c && c->colorTransform().rMul == w.rMul && c->colorTransform().rOff == w.rOff &&
           c->colorTransform().gOff == w.gOff && c->colorTransform().bOff == w.bOff;
  }
  double number(const std::string& name) { return game().get(name).toNumber(); }
  Clip& scene(const std::string& path) { return test::clipAt("vorn.all." + path); }
  std::string label(const std::string& path) { return labelOf("vorn.all." + path); }
};

// --- Pond and river -------------------------------------------------------

TEST_F(SolbinWatersAndAnimals, RiverBedStepByWhatIsPlacedBeforeIt) {
  struct Case {
    std::vector<int> order;  // the digger's second step comes in the last turn
    bool alone, riverBed, full, diggerEnds;
  };
  const Case cases[] = {
      {{4, 1}, true, false, false, true},        // the path: the pond alone
      {{4, 3}, false, true, true, true},         // the water: joined and filled at once
      {{1, 3, 4, 2}, true, false, false, true},  // both: the path's test comes first
      {{4, 2}, false, true, false, false},       // neither: a dry river bed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.order));
    playTurns(c.order);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(flag("ike_ana_ok"));
    EXPECT_EQ(flag("ike_dake_ok"), c.alone);
    EXPECT_EQ(flag("kawa_ana_ok"), c.riverBed);
    EXPECT_EQ(flag("ike_ok"), c.full);
    EXPECT_EQ(label("p4") == "owari", c.diggerEnds);
    EXPECT_FALSE(flag("mizu_keizoku")) << "the water came to rest";
    EXPECT_EQ(number("m4"), 2) << "the hole, then the river bed or the pond alone";
    tap("vorn.footer.retry.retry_btn");
    waitDealt();
  }
}

TEST_F(SolbinWatersAndAnimals, StairsGoDownOnlyIntoADryHole) {
  // Tower first: after its slide it waits for a dry hole; the digger digs
  // one in turn 4, and the tower's next step builds the stairs, whose end
  // raises the watchtower.
  playTurns({5, 2, 6});
  if (HasFatalFailure()) return;
  EXPECT_EQ(label("ike.kaidan"), "stay") << "no hole yet";
  playTurn(4);
  EXPECT_EQ(scene("ike.kaidan").currentFrame(), 24) << "the stairs went down in the hole's turn";
  EXPECT_EQ(label("ike.kozima_iriguchi"), "on");
  tap("vorn.footer.retry.retry_btn");
  waitDealt();

  // A pond that holds water before the tower waits for it gets no stairs.
  playTurns({4, 3, 5, 2, 6, 1});
  if (HasFatalFailure()) return;
  EXPECT_TRUE(flag("ike_ok"));
  EXPECT_EQ(label("ike.kaidan"), "stay");
}

// --- Cliff, water floors and fishing pond ---------------------------------

TEST_F(SolbinWatersAndAnimals, StonesVanishOnceEachInANewOrderEachGame) {
  std::vector<std::vector<int>> orders;
  for (int game = 0; game < 2; ++game) {
    std::vector<int> order;
    std::set<int> hidden;
    auto watch = [&] {
      for (int n = 1; n <= 23; ++n) {
        Clip* s = at("vorn.all.gake.s" + std::to_string(n));
        if (s && !s->visible() && hidden.insert(n).second) order.push_back(n);
      }
    };
    playTurns({4, 5, 6}, watch);
    if (HasFatalFailure()) return;
    EXPECT_EQ(number("gake_lvl"), 1);
    EXPECT_EQ(order.size(), 23u) << "every stone once";
    playTurn(1, watch);
    EXPECT_EQ(number("gake_lvl"), 3);
    for (int n = 1; n <= 23; ++n)
      EXPECT_FALSE(scene("gake.s" + std::to_string(n)).visible()) << "stone " << n << " came back";
    orders.push_back(order);
    tap("vorn.footer.retry.retry_btn");
    waitDealt();
  }
  EXPECT_NE(orders[0], orders[1]) << "two games, two orders";
}

TEST_F(SolbinWatersAndAnimals, WaterRunsWhereTheCliffLetsIt) {
  // Undug cliff, no river bed: the lake fills and the digger goes on.
  playTurns({3});
  EXPECT_TRUE(flag("mizu_umi_ok"));
  EXPECT_NE(label("p4"), "owari");
  EXPECT_EQ(label("gake.gake1"), "stay");
  tap("vorn.footer.retry.retry_btn");
  waitDealt();

  // After the first dig only floor 1F carries the water: the digger ends.
  playTurns({4, 5, 6, 3});
  if (HasFatalFailure()) return;
  EXPECT_EQ(number("gake_lvl"), 1);
  EXPECT_EQ(label("p4"), "owari");
  EXPECT_EQ(label("gake.gake1"), "owari1");
  EXPECT_EQ(label("gake.gake3"), "stay");
  EXPECT_FALSE(flag("mizu_umi_ok"));
  EXPECT_TRUE(flag("ike_ok")) << "on to the pond through the dug river bed";
  playTurn(1);
  EXPECT_EQ(number("gake_lvl"), 1) << "the cliff stays at its first floor";
  tap("vorn.footer.retry.retry_btn");
  waitDealt();

  // After the second dig: 3F, 2F, 1F in turn, then the pond; the digger
  // keeps its channel step.
  playTurns({4, 5, 6, 1, 3});
  if (HasFatalFailure()) return;
  EXPECT_EQ(scene("gake.gake3").currentFrame(), 22);
  EXPECT_EQ(scene("gake.gake2").currentFrame(), 21);
  EXPECT_EQ(label("gake.gake1"), "owari1");
  EXPECT_EQ(label("gake.shiba1"), "mizu_on");
  EXPECT_EQ(label("gake.shiba2"), "mizu_on");
  EXPECT_EQ(label("gake.ana"), "mizu_on");
  EXPECT_TRUE(flag("ike_ok"));
  EXPECT_NE(label("p4"), "owari");
}

TEST_F(SolbinWatersAndAnimals, FishingPondLaysEveryLogOnceThenItsPier) {
  probeHandOns();
  std::vector<std::string> laid;
  auto watch = [&] {
    for (const char* log : {"maruta1", "maruta2", "maruta3", "maruta4"}) {
      Clip* c = at(std::string("vorn.all.gake.mizu_umi.tsuribori.") + log);
      if (c && c->currentFrame() == 3) laid.push_back(log);
    }
    Clip* outside = at("vorn.all.gake.mizu_umi.maruta_soto");
    if (outside && outside->currentFrame() == 3) laid.push_back("maruta_soto");
  };
  scene("gake.mizu_umi.tsuribori").gotoAndPlay("on");
  watch();  // the first log is laid at once
  ASSERT_TRUE(untilHandedOn(600, watch)) << "the herd at the lake ends the step";
  EXPECT_EQ(std::set<std::string>(laid.begin(), laid.end()).size(), 5u)
      << "four logs of its own and the lake's";
  EXPECT_EQ(laid.size(), 5u) << "each once";
  EXPECT_TRUE(flag("tsuribori_ok"));
  EXPECT_EQ(label("gake.mizu_umi.tsuribori.hashike_nemoto"), "on");
  EXPECT_EQ(label("doubutsu2"), "gyozin_on");
}

TEST_F(SolbinWatersAndAnimals, DrawsFromAnEmptyListDrawNothing) {
  std::vector<std::weak_ptr<Clip>> empty;
  solbin::drawAndPlay(empty, "on");
  EXPECT_TRUE(empty.empty());
  std::vector<std::weak_ptr<Clip>> gone(1);  // an entry whose clip has gone
  solbin::drawAndPlay(gone, "on");
  EXPECT_TRUE(gone.empty());
}

// --- Herd and bird ----------------------------------------------------------

TEST_F(SolbinWatersAndAnimals, WaitingHerdDecidesAgainWithoutRisingThenLeavesForGood) {
  playTurns({6, 4, 5, 3});
  if (HasFatalFailure()) return;
  EXPECT_EQ(label("p6"), "taiki");
  EXPECT_EQ(number("doubutsu_lvl"), 2);
  EXPECT_EQ(number("m6"), 2) << "stage 1 and stage 2 once, however often it decides";
  playTurn(1);
  EXPECT_EQ(label("p6"), "owari");
  EXPECT_TRUE(flag("doubutsu_inai"));
  EXPECT_EQ(label("doubutsu.doubutsu"), "byebye");
  EXPECT_EQ(number("m6"), 0) << "the animals' level falls back to 0";
  playTurn(2);
  EXPECT_EQ(number("m6"), 0) << "no marker after the reset";
}

TEST_F(SolbinWatersAndAnimals, HerdEatsThenRisesOnceTheTowerFrontStands) {
  // Grass first: its pasture spreads in turn 3 before the herd decides.
  std::vector<bool> whiteFrames;
  playTurns({2, 6, 4});
  if (HasFatalFailure()) return;
  EXPECT_TRUE(flag("eat_bokujou"));
  EXPECT_EQ(number("doubutsu_lvl"), 3);
  EXPECT_EQ(label("p6"), "hukki");
  for (int n = 11; n <= 15; ++n)
    EXPECT_FALSE(scene("doubutsu.bokujou.k" + std::to_string(n)).visible()) << n;
  for (int n = 1; n <= 10; ++n)
    EXPECT_TRUE(scene("doubutsu.bokujou.k" + std::to_string(n)).visible()) << n;
  playTurn(5);
  EXPECT_EQ(number("doubutsu_lvl"), 3) << "no tower front yet";
  game().set("yagura_mae_ok", true);
  int blinks = 0;
  bool wasWhite = false;
  playTurn(1, [&] {
    const bool now = white("vorn.all.doubutsu.doubutsu.lvl3");
    if (now && !wasWhite) ++blinks;
    wasWhite = now;
  });
  EXPECT_EQ(blinks, 8);
  EXPECT_EQ(number("doubutsu_lvl"), 4);
  EXPECT_EQ(number("m6"), 4) << "stages 1, 2, the eating and stage 4";
  EXPECT_GT(scene("doubutsu.doubutsu.lvl3").scaleX(), 1.03) << "the enlarger's passes";
  EXPECT_EQ(scene("doubutsu.doubutsu.lvl4").currentFrame(), 81);
}

TEST_F(SolbinWatersAndAnimals, HerdHandsTheWalkToTheLakeOverAt207) {
  probeHandOns();
  game().set("ppp1", true);
  game().set("mizu_umi_load_ok", true);
  game().set("m1", 2);
  std::map<std::string, int> firstPlayed;
  auto watch = [&] {
    for (const char* h : {"doubutsu2", "doubutsu3"}) {
      Clip& c = scene(h);
      if (c.currentFrame() > 1 && !firstPlayed.count(h)) firstPlayed[h] = c.currentFrame();
    }
  };
  scene("doubutsu.doubutsu").gotoAndPlay("bunki");
  ASSERT_TRUE(untilHandedOn(2000, watch)) << "the fishing pond resumes the herd at the lake";
  EXPECT_EQ(firstPlayed["doubutsu2"], 207);
  EXPECT_FALSE(firstPlayed.count("doubutsu3"));
  EXPECT_EQ(label("doubutsu.doubutsu"), "stay");
  EXPECT_TRUE(flag("doubutsu_inai"));
  EXPECT_TRUE(flag("tsuribori_ok"));
  EXPECT_EQ(label("gake.mizu_umi.cover"), "tsuribori") << "no river bed";
  EXPECT_EQ(scene("doubutsu2").currentFrame(), 313);
}

// The herd at the back waits on frame 550 for the fence builder, which
// resumes it by letting it play on: a resume that comes before the herd
// reaches its wait ends the wait all the same.
TEST_F(SolbinWatersAndAnimals, FenceBuilderResumesTheHerdBeforeOrAfterItsWait) {
  for (bool early : {true, false}) {
    SCOPED_TRACE(early ? "resume before the wait" : "resume after the wait");
    probeHandOns();
    Clip& herd = scene("doubutsu3");
    herd.gotoAndPlay(530);
    if (early) {
      scene("doubutsu3.saku").gotoAndPlay("on");
    } else {
      ASSERT_TRUE(
          tickCounting([&] { return herd.currentFrame() == 550 && !herd.isPlaying(); }, 100));
      scene("doubutsu3.saku").gotoAndPlay("on");
    }
    ASSERT_TRUE(untilHandedOn(400)) << "the herd never ended the step";
    EXPECT_TRUE(flag("bokujou_ok"));
    EXPECT_EQ(herd.currentFrame(), 560);
    for (int n = 1; n <= 5; ++n)
      EXPECT_EQ(scene("doubutsu3.saku.saku" + std::to_string(n)).currentFrame(), 8) << n;
    tap("vorn.footer.retry.retry_btn");
    waitDealt();
  }
}

// --- Animal area, pasture and trees ---------------------------------------

TEST_F(SolbinWatersAndAnimals, TreeChainBlinksEachGroupFiveTimesAndHidesEveryTile) {
  for (bool eaten : {false, true}) {
    SCOPED_TRACE(eaten ? "the herd ate group 2" : "nothing eaten");
    probeHandOns();
    game().set("ike_ok", true);
    game().set("eat_bokujou", eaten);
    std::map<int, int> blinks;
    std::map<int, bool> was;
    auto watch = [&] {
      for (int n = 1; n <= 15; ++n) {
        const bool now = white("vorn.all.doubutsu.bokujou.k" + std::to_string(n));
        if (now && !was[n]) ++blinks[n];
        was[n] = now;
      }
    };
    // The herd's eating hid group 2's tiles.
    if (eaten) {
      for (int n = 11; n <= 15; ++n)
        scene("doubutsu.bokujou.k" + std::to_string(n)).setVisible(false);
    }
    scene("doubutsu.bokujou").gotoAndPlay("on");
    ASSERT_TRUE(untilHandedOn(1500, watch)) << "the chain never ended";
    tickCounting([] { return false; }, 10);
    EXPECT_EQ(handOns, 1);
    for (int n : {6, 7, 8, 9, 10, 1, 2, 3, 4, 5}) EXPECT_EQ(blinks[n], 5) << "tile " << n;
    for (int n : {11, 12, 13, 14, 15}) EXPECT_EQ(blinks[n], eaten ? 0 : 5) << "tile " << n;
    for (int n = 1; n <= 15; ++n)
      EXPECT_FALSE(scene("doubutsu.bokujou.k" + std::to_string(n)).visible()) << n;
    EXPECT_TRUE(flag("kusa_bokujou"));
    EXPECT_EQ(flag("tori_tree_ok"), !eaten);
    EXPECT_EQ(scene("doubutsu.ha2").currentFrame(), eaten ? 1 : 24);
    EXPECT_EQ(scene("yagura_mae.tree").currentFrame(), 20)
        << "the front tree stands in the unbuilt front";
    tap("vorn.footer.retry.retry_btn");
    waitDealt();
  }
}

// The chain runs while the animals were never placed: the area's trees and
// pasture exist from the start.
TEST_F(SolbinWatersAndAnimals, WaterMeetingThePastureBeforeTheAnimalsRunsTheChain) {
  playTurns({2, 4, 5, 1});
  if (HasFatalFailure()) return;
  EXPECT_TRUE(flag("kusa_bokujou"));
  EXPECT_FALSE(flag("ike_ok")) << "the pond is dry when the pasture spreads";
  playTurn(3);
  EXPECT_TRUE(flag("ike_ok")) << "full once the tree house's left tree returned the water";
  EXPECT_TRUE(flag("tori_tree_ok"));
  EXPECT_FALSE(flag("mizu_keizoku"));
  EXPECT_EQ(scene("doubutsu").currentFrame(), 53) << "the end of group 4";
  playTurn(6);
  EXPECT_EQ(label("doubutsu.doubutsu"), "on") << "the herd enters after the chain";
}

TEST_F(SolbinWatersAndAnimals, BirdComesOutOfItsTreeWithTheHerd) {
  playTurns({4, 3, 2, 6, 1});
  if (HasFatalFailure()) return;
  EXPECT_TRUE(flag("doubutsu_tori"));
  EXPECT_EQ(number("doubutsu_lvl"), 2);
  EXPECT_EQ(label("p6"), "owari");
  EXPECT_EQ(label("doubutsu.doubutsu"), "stay");
  EXPECT_EQ(scene("doubutsu.ha2").currentFrame(), 50);
  EXPECT_EQ(scene("doubutsu.ha2.torisan").currentFrame(), 23);
  EXPECT_EQ(number("m6"), 3) << "stages 1 and 2 and the bird";
}

}  // namespace
}  // namespace yt
