// SOLBIN's grass maze, back path, channel, grass tunnel, clock plant, tower
// and tree house: whole turns with the scene flags of other areas set in
// process where their areas are not built, and single areas played from
// their labels with the order sequencer replaced by a probe that counts the
// hand-ons.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/solbin_fixture.h"

namespace yt {
namespace {

const std::vector<int> kOutside = {1, 2, 5, 6, 11, 12, 15, 19, 20, 29, 39, 48, 56, 60, 63};
const std::vector<int> kTwoStorey = {18, 22, 25, 26, 27, 35, 37, 38, 39, 40, 41, 42, 48, 49, 65};

class SolbinLandscape : public test::SolbinFixture {
 protected:
  std::string tile(int n) { return labelOf("vorn.all.maze.kusa.k" + std::to_string(n)); }
  Value flag(const std::string& name) { return game().get(name); }
  void raise(const std::string& name) { game().set(name, true); }
  int level(int n) { return static_cast<int>(game().get("m" + std::to_string(n)).toNumber()); }

  void playArea(const std::string& path, const std::string& label) {
    Clip* a = at("vorn.all." + path);
    ASSERT_NE(a, nullptr) << path;
    a->gotoAndPlay(label);
  }
  // Plays an area from `label` and ticks until it has handed the turn on
  // once and then `settle` more frames.
  void playToHandOn(const std::string& path, const std::string& label, int within = 3000,
                    int settle = 5) {
    playArea(path, label);
    ASSERT_TRUE(tickCounting([&] { return handOns > 0; }, within))
        << path << " " << label << " never handed on";
    tickCounting([] { return false; }, settle);
    EXPECT_EQ(handOns, 1) << path << " " << label;
  }

  // Plays the digger first and the panels `others` after it: its fifth
  // step digs the channel. The stones in the order they were dug.
  std::vector<int> digChannel(const std::vector<int>& others) {
    std::vector<int> order;
    waitDealt();
    playTurn(4);
    for (size_t i = 0; i + 1 < others.size(); ++i) playTurn(others[i]);
    tap("vorn.panel.p" + std::to_string(others.back()) + ".p_btn");
    std::set<int> seen;
    for (int i = 0; i < 5000 && game().vorn_chu == 1; ++i) {
      tick();
      for (int n = 1; n <= 29; ++n) {
        if (!seen.count(n) && labelOf("vorn.all.maze.suiro.s" + std::to_string(n)) == "on") {
          seen.insert(n);
          order.push_back(n);
        }
      }
    }
    return order;
  }

  // How often the clip at `path` turned white until `done`.
  int countFlashes(const std::string& path, const std::function<bool()>& done) {
    int flashes = 0;
    bool white = false;
    for (int i = 0; i < 5000 && !done(); ++i) {
      tick();
      Clip* c = at(path);
      const bool nowWhite = c && c->colorTransform().rOff == 255 && c->colorTransform().rMul == 0;
      if (nowWhite && !white) ++flashes;
      white = nowWhite;
    }
    return flashes;
  }
};

// --- Grass maze -------------------------------------------------------------

TEST_F(SolbinLandscape, GrassSpreadSettlesFifteenOutsideTilesAndSproutsTheRest) {
  waitDealt();
  playTurn(2);
  for (int n = 1; n <= 65; ++n) {
    const bool outside = std::count(kOutside.begin(), kOutside.end(), n) > 0;
    EXPECT_EQ(tile(n), outside ? "on_stay" : "on") << "tile " << n;
  }
  EXPECT_EQ(flag("kakine_ok"), Value(false));
  EXPECT_EQ(level(2), 1);
  EXPECT_EQ(labelOf("vorn.all.maze.kusa.k44.mark"), "shokuyou") << "an edible tile";
  EXPECT_EQ(labelOf("vorn.all.maze.kusa.k30.mark"), "") << "a plain clump";
}

TEST_F(SolbinLandscape, GrassAfterTheChannelFilledRisesIntoAHedgeBeforeTheStepEnds) {
  waitDealt();
  raise("suiro_ok");
  playTurn(2);
  EXPECT_EQ(flag("kakine_ok"), Value(true));
  for (int n = 1; n <= 65; ++n) {
    const bool twoStorey = std::count(kTwoStorey.begin(), kTwoStorey.end(), n) > 0;
    EXPECT_EQ(tile(n), twoStorey ? "nikai" : "kakine") << "tile " << n;
  }
  EXPECT_EQ(level(2), 2) << "the spread and the hedge";
}

TEST_F(SolbinLandscape, FlatPathLaidBeforeTheGrassKeepsItsTilesAndStopsTheSecondStoreys) {
  waitDealt();
  raise("suiro_mizo");
  playTurn(1);  // the back path and the path front
  playTurn(5);  // the path's second step: the 2D maze on bare ground
  EXPECT_EQ(flag("maze_2d_ok"), Value(true));
  EXPECT_EQ(tile(18), "michi2");
  EXPECT_EQ(tile(10), "stay");
  raise("suiro_ok");
  playTurn(2);  // the spread, then the hedge
  EXPECT_EQ(tile(6), "kakine") << "outside tile 6 is settled as grass over its path";
  // The outside list waits for 15, a path tile: later outside tiles sprout.
  for (int n : {19, 29, 39, 48, 63}) EXPECT_EQ(tile(n), "kakine") << n;
  for (int n : {14, 15, 16, 17, 18, 20, 56, 60}) EXPECT_EQ(tile(n), "michi2") << n;
  for (int n = 1; n <= 65; ++n)
    EXPECT_NE(tile(n), "nikai") << "tile 18 is a path: no second storey, " << n;
  EXPECT_EQ(flag("kakine_ok"), Value(true));
  EXPECT_EQ(level(1), 3) << "the path front once, the 2D maze twice";
}

TEST_F(SolbinLandscape, PathThroughTheHedgeWithTheDitchDugIsThe3DMaze) {
  waitDealt();
  raise("suiro_ok");
  playTurn(2);  // spread and hedge
  raise("suiro_mizo");
  playTurn(1);
  playTurn(5);  // the path's second step
  EXPECT_EQ(flag("maze_3d_ok"), Value(true));
  EXPECT_EQ(flag("michi_oku_ok"), Value(true));
  EXPECT_EQ(flag("maze_2d_ok"), Value(false));
  EXPECT_EQ(tile(49), "door");
  EXPECT_EQ(tile(50), "kaidan");
  for (int n : {25, 26, 27, 35, 37, 38, 39, 40, 41, 42}) EXPECT_EQ(tile(n), "kakine_stay") << n;
  for (int n : {47, 45, 36, 2, 9, 10}) EXPECT_EQ(tile(n), "michi") << n;
  EXPECT_EQ(tile(22), "nikai") << "a two-storey tile off the path keeps its storey";
  EXPECT_EQ(labelOf("vorn.all.maze.suiro.cover"), "michi");
  EXPECT_EQ(labelOf("vorn.all.maze.kusa.hashi3_kage"), "on") << "the third bridge casts its shadow";
  EXPECT_EQ(level(1), 4) << "the path front once, the 3D maze three times: the path's top level";
}

TEST_F(SolbinLandscape, PathBeforeTheDitchBlocksItAndTheFieldIsEatenBareAroundIt) {
  waitDealt();
  playTurn(1);
  playTurn(2);  // the spread, then the path's second step
  EXPECT_EQ(flag("suiro_soshi"), Value(true));
  EXPECT_EQ(flag("michi_oku_ok"), Value(true));
  for (int n : {47, 46, 37, 7}) EXPECT_EQ(tile(n), "michi2") << n;
  EXPECT_EQ(level(1), 2);
  // The herd eats the field: one tile a frame, paths stay.
  probeHandOns();
  playArea("maze.kusa", "bokujou");
  ASSERT_TRUE(tickCounting([&] { return at("vorn.all.maze.kusa")->currentFrame() == 175; }, 200));
  for (int n = 1; n <= 65; ++n) {
    const bool path = n == 47 || n == 46 || n == 37 || n == 7;
    EXPECT_EQ(tile(n), path ? "michi2" : "stay") << n;
  }
  EXPECT_EQ(handOns, 0) << "the herd's step hands on, not the maze";
}

// The cursor loops stop at the last tile: a bare field is eaten (and a
// hedge raised over it) without the cursor running on past tile 65.
TEST_F(SolbinLandscape, CursorLoopsOverABareFieldStopAtTheLastTile) {
  waitDealt();
  probeHandOns();
  Clip* maze = at("vorn.all.maze.kusa");
  playArea("maze.kusa", "bokujou");
  ASSERT_TRUE(tickCounting([&] { return maze->currentFrame() == 175; }, 300)) << "the eating ends";
  playToHandOn("maze.kusa", "kakine_on", 300);
  EXPECT_EQ(flag("kakine_ok"), Value(true));
  for (int n = 2; n <= 65; ++n) EXPECT_EQ(tile(n), "stay") << n;
}

TEST_F(SolbinLandscape, TheLakePathLaysItselfWhenWaterIsInTheLakeAndNoTunnelStands) {
  waitDealt();
  playTurn(1);
  raise("mizu_umi_ok");
  playTurn(4);
  EXPECT_EQ(labelOf("vorn.all.maze.michi_oku"), "go_mizu_umi");
  EXPECT_EQ(flag("mizu_umi_load_ok"), Value(true));
  EXPECT_EQ(flag("michi_oku_ok"), Value(false));
  EXPECT_EQ(level(1), 2);
}

TEST_F(SolbinLandscape, PathFrontLeapsTheRiverBedWhenItIsDug) {
  waitDealt();
  raise("kawa_ana_ok");
  const size_t from = events.size();
  playTurn(1);
  EXPECT_EQ(at("vorn.all.maze.michi_oku")->currentFrame(), 31)
      << "the back path rests where it sent the leap";
  EXPECT_EQ(std::count(events.begin() + static_cast<long>(from), events.end(),
                       "se vorn.s_poko bokosu0"),
            1);
  EXPECT_EQ(level(1), 1);
}

// --- Channel ------------------------------------------------------------------

TEST_F(SolbinLandscape, ChannelDigsEachStoneOnceInANewOrderEveryGame) {
  const std::vector<int> first = digChannel({5, 6, 2, 1});
  ASSERT_EQ(first.size(), 29u);
  EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 29u) << "each stone once";
  EXPECT_EQ(flag("suiro_mizo"), Value(true));
  EXPECT_EQ(flag("suiro_ok"), Value(false)) << "no water came";
  EXPECT_EQ(level(4), 6) << "the digger's five stages, the channel its last: its top level";
  tap("vorn.footer.retry.retry_btn");
  const std::vector<int> second = digChannel({5, 6, 2, 1});
  ASSERT_EQ(second.size(), 29u);
  EXPECT_NE(first, second);
}

// The digger digs the pond hole, a dry river bed and the cliff's two
// floors; the grass spreads; the water comes down the floors into the
// pond, and then the digger's fifth step digs the channel with the cliff
// at full height and the water in the scene.
TEST_F(SolbinLandscape,
       ChannelDugAtFullCliffWithWaterAndGrassRunsItsWaterAndRaisesTheHedgeInTheSameStep) {
  waitDealt();
  for (int n : {4, 5, 6, 2}) playTurn(n);
  EXPECT_EQ(flag("gake_lvl"), Value(3));
  playTurn(3);
  EXPECT_EQ(flag("suiro_mizo"), Value(true));
  EXPECT_EQ(flag("suiro_ok"), Value(true));
  EXPECT_EQ(flag("kakine_ok"), Value(true));
  EXPECT_EQ(flag("mizu_keizoku"), Value(false));
  for (int n = 1; n <= 29; ++n)
    EXPECT_EQ(labelOf("vorn.all.maze.suiro.s" + std::to_string(n)), "mizu_on") << n;
}

TEST_F(SolbinLandscape, ChannelDugAgainDrawsFromNoStoneAndEndsTheStep) {
  waitDealt();
  probeHandOns();
  playToHandOn("maze.suiro", "on");
  handOns = 0;
  playToHandOn("maze.suiro", "on", 100);
  for (int n = 1; n <= 29; ++n)
    EXPECT_EQ(labelOf("vorn.all.maze.suiro.s" + std::to_string(n)), "on") << n;
}

TEST_F(SolbinLandscape, ChannelWaterWithoutTheGrassEndsTheStep) {
  waitDealt();
  probeHandOns();
  playToHandOn("maze.suiro", "mizu_on");
  EXPECT_EQ(flag("suiro_ok"), Value(true));
  EXPECT_EQ(labelOf("vorn.all.maze.kusa"), "stay");
}

// --- Grass tunnel and clock plant ---------------------------------------------

TEST_F(SolbinLandscape, TunnelMadeWithTheWaterInTheSceneFlashesSevenTimesAndOpens) {
  waitDealt();
  playTurn(3);
  playTurn(2);
  tap("vorn.panel.p1.p_btn");  // the grass's second step: the tunnel
  const int flashes = countFlashes("vorn.all.tunnel.k1", [&] { return game().vorn_chu == 0; });
  EXPECT_EQ(flashes, 7);
  EXPECT_EQ(flag("kusa_tunnel"), Value(true));
  EXPECT_EQ(flag("tunnel_ok"), Value(true));
  EXPECT_EQ(flag("mizu_keizoku"), Value(false));
  for (int n = 1; n <= 12; ++n)
    EXPECT_EQ(labelOf("vorn.all.tunnel.k" + std::to_string(n)), "stay") << n;
  EXPECT_EQ(level(2), 4) << "spread, leaves twice, sprout";
}

TEST_F(SolbinLandscape, TunnelWithoutWaterOnlyStands) {
  waitDealt();
  playTurn(2);
  playTurn(1);
  EXPECT_EQ(flag("kusa_tunnel"), Value(true));
  EXPECT_EQ(flag("tunnel_ok"), Value(false));
  EXPECT_EQ(labelOf("vorn.all.tunnel.tunnel_seichou"), "stay");
}

TEST_F(SolbinLandscape, WaterThroughTheTunnelGoesOnToTheChannelWhenOnlyTheDitchIsDug) {
  waitDealt();
  playTurn(2);
  playTurn(1);  // the tunnel stands
  probeHandOns();
  raise("mizu_keizoku");
  raise("suiro_mizo");
  playToHandOn("tunnel", "tunnel_on");
  EXPECT_EQ(flag("tunnel_ok"), Value(true));
  EXPECT_EQ(flag("suiro_ok"), Value(true)) << "the channel filled and ended the step";
  EXPECT_EQ(flag("mizu_keizoku"), Value(false));
}

TEST_F(SolbinLandscape, ClockPlantWaitsForTheWatchtowerThenFlashesSixTimes) {
  waitDealt();
  playTurn(2);
  playTurn(1);
  playTurn(3);
  playTurn(4);  // the grass's fourth step passes: no watchtower
  EXPECT_EQ(labelOf("vorn.all.tou.mihari.tokei"), "stay");
  raise("tou_ok");
  tap("vorn.panel.p5.p_btn");
  const int flashes = countFlashes("vorn.all.tou.mihari.tokei.k1",
                                   [&] { return game().vorn_chu == 0; });
  EXPECT_EQ(flashes, 6);
  EXPECT_EQ(flag("tokeisou_ok"), Value(true));
  EXPECT_FALSE(at("vorn.all.tou.mihari.tokei.k1")->visible())
      << "the bud gives way to the clock plant";
}

// --- Tower ------------------------------------------------------------------

// The tower placed before the digger: after its slide it waits; the pond
// hole dug later and dry, its next step builds the stairs and the
// watchtower, and the step after that lays the glass cover.
TEST_F(SolbinLandscape, TowerWaitsAfterItsSlideForTheDiggersDryPondHole) {
  waitDealt();
  playTurn(5);  // the steps
  playTurn(1);  // the base
  EXPECT_EQ(flag("yagura1_ok"), Value(true));
  EXPECT_EQ(labelOf("vorn.all.yagura1.lvl1.step3"), "on");
  playTurn(2);  // the slide: no pond hole, so the tower waits
  EXPECT_EQ(flag("dokan_ok"), Value(true));
  EXPECT_EQ(labelOf("vorn.all.p5"), "dokan_stay");
  EXPECT_EQ(labelOf("vorn.all.yagura1.kage_setsuzoku"), "on_heichi");
  playTurn(4);  // the pond hole, then the stairs and the watchtower
  EXPECT_EQ(labelOf("vorn.all.p5"), "kaidan_stay");
  EXPECT_EQ(flag("tou_ok"), Value(true));
  playTurn(6);  // the glass cover over the pond
  EXPECT_EQ(flag("glass_ok"), Value(true));
  EXPECT_EQ(level(5), 5) << "steps, base, slide, watchtower, glass cover";
}

// The pond fills before the tower's slide ends: the tower waits for the
// rest of the game.
TEST_F(SolbinLandscape, TowerAfterThePondFilledWaitsForGood) {
  waitDealt();
  for (int n : {4, 3, 5, 2, 6, 1}) playTurn(n);
  EXPECT_EQ(flag("ike_ok"), Value(true));
  EXPECT_EQ(labelOf("vorn.all.p5"), "dokan_stay");
  EXPECT_EQ(flag("tou_ok"), Value(false));
  EXPECT_EQ(level(5), 3);
  EXPECT_EQ(labelOf("vorn.all.yagura1.kage_setsuzoku"), "on_mizu")
      << "the shadow lies on the pond's water";
}

TEST_F(SolbinLandscape, ConnectionShadowTakesTheGroundAsItStands) {
  struct Case {
    bool pondFull;
    int digger;
    const char* ground;
  };
  for (const Case& c :
       {Case{true, 2, "on_mizu"}, Case{false, 2, "on_mizo"}, Case{false, 1, "on_heichi"}}) {
    show();
    probeHandOns();
    game().set("ike_ok", c.pondFull);
    game().set("m4", c.digger);
    playToHandOn("yagura1", "tenita_on");
    EXPECT_EQ(labelOf("vorn.all.yagura1.kage_setsuzoku"), c.ground) << c.ground;
  }
}

TEST_F(SolbinLandscape, WatchtowerStandsAtTheEndOfTheStairsAndLaysTheGlassAtItsNextStep) {
  waitDealt();
  probeHandOns();
  playToHandOn("tou", "ana_on");
  EXPECT_EQ(flag("tou_ok"), Value(true));
  EXPECT_EQ(flag("glass_ok"), Value(false));
  handOns = 0;
  playToHandOn("tou", "tou_on");
  EXPECT_EQ(flag("glass_ok"), Value(true)) << "the glass cover ends the step";
  EXPECT_EQ(labelOf("vorn.all.tou.mihari.tokei"), "stay")
      << "the lookout kept its clock plant through both";
}

// The front halts on its frame 28 for its burst; a burst that ends first
// has already resumed it, so the front does not wait for it again.
TEST_F(SolbinLandscape, TowerFrontEndsWhetherItsBurstEndsBeforeOrAfterTheHalt) {
  waitDealt();
  probeHandOns();
  playToHandOn("yagura_mae", "on", 200);
  EXPECT_EQ(flag("yagura_mae_ok"), Value(true));
  EXPECT_EQ(labelOf("vorn.all.yagura_mae.glass"), "glass_non") << "no glass yet";
  // A burst that resumes the front after it halted.
  show();
  probeHandOns();
  raise("glass_ok");
  playArea("yagura_mae", "on");
  Clip* front = at("vorn.all.yagura_mae");
  ASSERT_TRUE(tickCounting([&] { return front->currentFrame() == 16; }, 40));
  at("vorn.all.yagura_mae.burst")->stop();  // held back past the halt
  ASSERT_TRUE(tickCounting([&] { return front->currentFrame() == 28 && !front->isPlaying(); }, 40));
  at("vorn.all.yagura_mae.burst")->play();
  ASSERT_TRUE(tickCounting([&] { return handOns > 0; }, 100));
  EXPECT_EQ(flag("yagura_mae_ok"), Value(true));
  EXPECT_EQ(labelOf("vorn.all.yagura_mae.glass"), "") << "the glass was laid before";
}

TEST_F(SolbinLandscape, LadderChainClimbsToTheTreeHouse) {
  waitDealt();
  probeHandOns();
  playToHandOn("yagura_mae.hashigo", "on");
  EXPECT_EQ(flag("tree_house_ok"), Value(true));
  EXPECT_EQ(labelOf("vorn.all.tree_house.hashigo"), "on");
  EXPECT_EQ(labelOf("vorn.all.tree_house.ki_R"), "house_on");
  EXPECT_EQ(level(5), 1);
}

TEST_F(SolbinLandscape, HouseTreePassesRunningWaterToADugChannelElseEndsIt) {
  waitDealt();
  probeHandOns();
  raise("mizu_keizoku");
  playToHandOn("tree_house.ki_R", "on");
  EXPECT_EQ(flag("house_tree_ok"), Value(true));
  EXPECT_EQ(flag("mizu_keizoku"), Value(false));
  EXPECT_EQ(flag("suiro_ok"), Value(false)) << "no ditch: the water ends here";
  EXPECT_EQ(level(2), 1);
  show();
  probeHandOns();
  raise("mizu_keizoku");
  raise("suiro_mizo");
  playToHandOn("tree_house.ki_R", "on");
  EXPECT_EQ(flag("suiro_ok"), Value(true)) << "the channel filled and ended the step";
}

// Tower, digger, grass, animals, path, water: every item runs every stage,
// and each level ends exactly at its top level.
TEST_F(SolbinLandscape, EveryStageOfEveryItemEndsAtEachTopLevel) {
  waitDealt();
  for (int n : {5, 4, 2, 6, 1, 3}) playTurn(n);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(level(i), game().cap(i)) << "item " << i;
  for (const char* f : {"maze_3d_ok", "kakine_ok", "tunnel_ok", "tokeisou_ok", "suiro_ok",
                        "tree_house_ok", "glass_ok", "yagura_mae_ok", "ike_ok", "kawa_ana_ok"}) {
    EXPECT_EQ(flag(f), Value(true)) << f;
  }
}

// Every one of the 720 orders ends (each turn within its bound), and only
// tower, digger, grass, animals, path, water shows "Lvl.MAX" on all six.
TEST_F(SolbinLandscape, EveryOrderEndsAndOnlyOneShowsSixMax) {
  std::vector<int> order = {1, 2, 3, 4, 5, 6};
  std::vector<std::vector<int>> allMax;
  do {
    SCOPED_TRACE(::testing::PrintToString(order));
    show();
    waitDealt();
    for (int n : order) playTurn(n);
    ASSERT_TRUE(tickUntil([&] { return game().game_owari; }, 200)) << "the roll-call ends";
    if (game().t_max_i == 6) allMax.push_back(order);
    if (HasFailure()) return;
  } while (std::next_permutation(order.begin(), order.end()));
  EXPECT_EQ(allMax, (std::vector<std::vector<int>>{{5, 4, 2, 6, 1, 3}}));
}

TEST_F(SolbinLandscape, AnAreaOfAGameLeftActsOnNothing) {
  waitDealt();
  ClipPtr maze = at("vorn.all.maze.kusa")->shared_from_this();
  maze->gotoAndPlay("on");
  tick(3);
  tap("vorn.footer.retry.retry_btn");
  tick(200);
  EXPECT_EQ(game().get("m2"), Value(0));
  EXPECT_EQ(labelOf("vorn.all.maze.kusa"), "stay") << "the new game's maze";
}

}  // namespace
}  // namespace yt
