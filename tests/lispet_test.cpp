// LISPET through its C++ API: what its entry leaves in the shared store
// "iroiro" (MARVET reads how_to_shoki from there), the snow flakes, the
// random idle animator, the scene flags across a retry, the final levels of
// every placement order and the all-MAX celebration.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/app_root.h"
#include "frame/layout.h"
#include "games/lispet/lispet_container.h"
#include "runtime/stage.h"
#include "runtime/store.h"
#include "tests/support/app_fixture.h"

namespace fs = std::filesystem;
using namespace yt;
using yt::lispet::LispetContainer;

namespace {

class Lispet : public test::ConfiguredAppFixture {
 protected:
  Lispet() : ConfiguredAppFixture("yattsu_lispet") {}

  Clip* find(const std::string& path) { return test::findClip(path); }
  // Runs frames until `done` holds; fails after `limit` frames.
  void runUntil(const std::function<bool()>& done, int limit = 5000) {
    for (int i = 0; i < limit && !done(); ++i) stage().tick();
    ASSERT_TRUE(done()) << "ran out after " << limit << " frames";
  }
  bool labelIs(const std::string& path, const std::string& label) {
    Clip* c = find(path);
    return c && c->currentLabel() == label;
  }

  LispetContainer& enterLispet() {
    app::start();
    tap("vorn.btn_lispet");
    for (int i = 0; i < 10 && !find("vorn.all"); ++i) stage().tick();
    auto* g = dynamic_cast<LispetContainer*>(app::AppRoot::get()->vorn());
    if (!g) throw std::runtime_error("LISPET is not shown");
    return *g;
  }
  // Taps panel p<n> once it is ready and waits for the turn to start.
  void place(int n) {
    const std::string panel = "vorn.panel.p" + std::to_string(n);
    runUntil([&] { return labelIs(panel, "on_stay"); });
    tap(panel + ".p_btn");
    ASSERT_EQ(at(panel).currentLabel(), "go");
  }
  void placeInOrder(std::initializer_list<int> order) {
    for (int n : order) place(n);
  }
};

TEST_F(Lispet, FreshStoreHoldsItsDefaultsAndAFalseHowToFlagForMarvet) {
  enterLispet();
  EXPECT_TRUE(stored("se_on").same(Value(true)));
  EXPECT_TRUE(stored("bgm_on").same(Value(true)));
  EXPECT_TRUE(stored("how_to_shoki").same(Value(false)));
  EXPECT_TRUE(stored("score_i").same(Value(0)));
  EXPECT_TRUE(stored("cong_lvl").same(Value(0)));
  // MARVET shows its how-to by itself only while the flag is not 0; a
  // stored false compares equal to 0.
  EXPECT_TRUE(stored("how_to_shoki") == Value(0));

  // Flushed at once: the next run finds the keys on disk.
  app::quit();
  Store::closeAll();
  EXPECT_TRUE(Store::open("iroiro").get("how_to_shoki").same(Value(false)));
}

TEST_F(Lispet, KeysAlreadyStoredAreLeftAsTheyAre) {
  struct Case {
    const char* key;
    Value before;
  };
  const std::vector<Case> cases = {{"how_to_shoki", 1},   // MARVET entered first, how-to still due
                                   {"how_to_shoki", 0},   // MARVET's how-to already shown
                                   {"se_on", false},      // the user's switch
                                   {"score_i", "seven"},  // any value of any type stays
                                   {"cong_lvl", Value::List{Value(3)}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    storeBeforeStart(c.key, c.before);
    enterLispet();
    EXPECT_TRUE(stored(c.key).same(c.before));
    app::quit();
    fs::remove_all(dir);
    app::configure({.seed = 1, .dataDir = dir.string(), .lang = "en"});
  }
}

TEST_F(Lispet, AFlakeKeepsThePlaceItWasMadeAt) {
  LispetContainer& g = enterLispet();
  Clip& cloud = at("vorn.all.kintoun");
  Clip& item = at("vorn.all.p4");
  // Two clouds snowing in the same frame: each emitter sets the hand-over
  // members just before it asks for its flake.
  g.snow_X = 100;
  g.snow_Y = 200;
  g.dupli_snow(cloud);
  g.snow_X = 380;
  g.snow_Y = 60;
  g.dupli_snow(item);
  stage().tick();
  Clip* first = cloud.children().back().get();
  Clip* second = item.children().back().get();
  ASSERT_EQ(first->className(), "SNOW_UP");
  ASSERT_EQ(second->className(), "SNOW_UP");
  EXPECT_GE(first->x(), 100 - 25.5);
  EXPECT_LE(first->x(), 100 + 25.5);
  EXPECT_GE(second->x(), 380 - 25.5);
  EXPECT_LE(second->x(), 380 + 25.5);
  EXPECT_LT(first->y(), 200 + 10);
  EXPECT_LT(second->y(), 60 + 10);
}

TEST_F(Lispet, FlakeOffsetsAreWholeNumbersFromMinus25To24) {
  LispetContainer& g = enterLispet();
  Clip& cloud = at("vorn.all.kintoun");
  g.snow_X = 0;
  g.snow_Y = 0;
  std::vector<int> seen;
  for (int i = 0; i < 2000; ++i) {
    g.dupli_snow(cloud);
    double x = cloud.children().back()->x();
    ASSERT_EQ(x, std::floor(x));
    seen.push_back(static_cast<int>(x));
  }
  EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), -25);
  EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 24);
}

// Order p3, p4, p2, p1: in turn 4 the cloud item snows on ground row 1 and
// then the riding cloud on rows 2 and 3, one flake every second frame, each
// living 17 frames.
TEST_F(Lispet, ASnowingCloudHasAtMostNineFlakes) {
  enterLispet();
  placeInOrder({3, 4, 2, 1});
  auto flakesIn = [&](const std::string& path) {
    const auto& kids = at(path).children();
    return std::count_if(kids.begin(), kids.end(),
                         [](const ClipPtr& c) { return c->className() == "SNOW_UP"; });
  };
  long mostInItem = 0, mostInCloud = 0;
  runUntil([&] {
    mostInItem = std::max(mostInItem, flakesIn("vorn.all.p4"));
    mostInCloud = std::max(mostInCloud, flakesIn("vorn.all.kintoun"));
    return labelIs("vorn.panel.p5", "on_stay");
  });
  EXPECT_EQ(mostInItem, 9);
  EXPECT_EQ(mostInCloud, 9);
  // The snow has stopped with the stages: the flakes have all landed.
  for (int i = 0; i < 20; ++i) stage().tick();
  EXPECT_EQ(flakesIn("vorn.all.p4"), 0);
  EXPECT_EQ(flakesIn("vorn.all.kintoun"), 0);
}

TEST_F(Lispet, TheSnowmanNeverIdlesMoreThanFivePassesBeforeAMove) {
  enterLispet();
  Clip& idle = at("vorn.all.snowman");
  // The draw on frame 21 jumps at once, so a tick that leaves frame 20 ends
  // one idle pass: back at "be" (frame 2) it idles again, past 21 it moves.
  int passes = 0, most = 0, moves = 0;
  int last = idle.currentFrame();
  for (int i = 0; i < 30000; ++i) {
    stage().tick();
    const int f = idle.currentFrame();
    if (last == 20 && f == 2) ++passes;
    if (last == 20 && f > 21) {
      ++passes;
      ++moves;
      most = std::max(most, passes);
      passes = 0;
    }
    last = f;
  }
  EXPECT_GT(moves, 100);
  EXPECT_LE(most, 5);
  EXPECT_EQ(most, 5);  // the fifth draw always moves, and it does come
}

// A retry after the star route: the five scene flags are 0 again before
// the new game's clips read them.
TEST_F(Lispet, ARetryAfterTheStarRouteResetsTheSceneFlags) {
  LispetContainer& g = enterLispet();
  placeInOrder({3, 4, 2, 5, 6});
  runUntil([&] { return labelIs("vorn.panel.p1", "on_stay"); });
  EXPECT_EQ(g.hobit_ok, 1);
  EXPECT_EQ(g.star, 1);
  EXPECT_EQ(g.starGet_ok, 1);
  EXPECT_EQ(g.starGet, 1);
  EXPECT_EQ(g.dengen, 1);
  runUntil([&] { return labelIs("vorn.footer.retry", "on"); });
  tap("vorn.footer.retry.retry_btn");
  EXPECT_EQ(g.hobit_ok, 0);
  EXPECT_EQ(g.star, 0);
  EXPECT_EQ(g.starGet_ok, 0);
  EXPECT_EQ(g.starGet, 0);
  EXPECT_EQ(g.dengen, 0);
  EXPECT_EQ(at("vorn.all").currentFrame(), 1);
  EXPECT_EQ(at("vorn.all.kintoun").currentFrame(), 1);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(g.level(i), Value(1));
}

// The two orders in which every item plays every step that does something
// (in the second the cloud's second stage and the star route both come in
// turn 6): each ends with six "MAX", the scene on p1's last look and the
// celebration resting on its last frame. Neither the ground nor the
// celebration's banner may cover the tray, whose panels show their order
// number along their top edge.
TEST_F(Lispet, BothOrdersThatPlayEveryStepEndAllMaxWithTheCelebrationAboveTheTray) {
  for (auto order : {std::vector<int>{3, 4, 2, 1, 5, 6}, std::vector<int>{3, 2, 4, 1, 5, 6}}) {
    SCOPED_TRACE(::testing::PrintToString(order));
    LispetContainer& g = enterLispet();
    for (int n : order) place(n);
    runUntil([&] { return labelIs("vorn.footer.retry", "tenmetsu"); });
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(g.level(i), Value("MAX")) << "m" << i;
    EXPECT_EQ(g.max_i, 6);
    EXPECT_EQ(g.starGet, 1);
    EXPECT_EQ(at("vorn.all").currentFrame(), 4);
    runUntil([&] { return at("vorn.allMax").currentFrame() == 17; });
    EXPECT_FALSE(at("vorn.allMax").isPlaying());
    EXPECT_EQ(at("vorn.hoshizora").currentLabel(), "on");
    for (const char* cover : {"vorn.ground", "vorn.allMax"}) {
      Rect b = at(cover).bounds();
      EXPECT_LE(b.y + b.h, frame::layout::kTrayY) << cover;
    }
    app::quit();
  }
}

// Every one of the 720 orders ends (no turn hangs) with the levels that the
// items' steps reach in it. Per item, t being the turn of its placement:
// p1 rises at each of its three decoration sets, p2 at each of its three
// replays, p3 at each of its five replays, p5 at its one replay. p4 passes
// its wait in the turn after its entry when p3 came before it, else in the
// second turn after p3's (p3's first replay then comes after p4's in that
// turn); it rises when it takes the hobbit over and at the first ground row,
// and the cloud ends snowing on the small trees in the turn after that. The
// star route, which raises m6, runs at the end of the first turn in which
// the star is out and the cloud has finished snowing. The scene shows p1's
// level when the route has run, else its first frame.
TEST_F(Lispet, EveryOrderEndsWithTheLevelsItsStepsReach) {
  const int caps[6] = {4, 4, 6, 3, 2, 2};
  std::vector<int> order = {1, 2, 3, 4, 5, 6};
  do {
    SCOPED_TRACE(::testing::PrintToString(order));
    int t[7];
    for (int i = 0; i < 6; ++i) t[order[i]] = i + 1;
    const int wait = t[3] < t[4] ? t[4] + 1 : t[3] + 2;  // the turn p4 takes the hobbit over
    const bool route = std::max(t[6], wait + 2) <= 6;
    const int reached[6] = {1 + std::min(7 - t[1], 3), 1 + std::min(6 - t[2], 3),
                            1 + std::min(6 - t[3], 5), 1 + (wait <= 6) + (wait + 1 <= 6),
                            1 + (t[5] <= 5),           route ? 2 : 1};

    LispetContainer& g = enterLispet();
    for (int n : order) place(n);
    runUntil([&] { return labelIs("vorn.footer.retry", "tenmetsu"); }, 3000);
    int maxed = 0;
    for (int i = 1; i <= 6; ++i) {
      const bool atCap = reached[i - 1] == caps[i - 1];
      maxed += atCap;
      EXPECT_EQ(g.level(i), atCap ? Value("MAX") : Value(reached[i - 1])) << "m" << i;
    }
    EXPECT_EQ(g.max_i, maxed);
    EXPECT_EQ(g.starGet, route ? 1 : 0);
    EXPECT_EQ(g.dengen, route ? 1 : 0);
    EXPECT_EQ(at("vorn.all").currentFrame(), route ? reached[0] : 1);
    EXPECT_EQ(at("vorn.allMax").currentLabel(), maxed == 6 ? "on" : "");
    app::quit();
    if (HasFailure()) return;
  } while (std::next_permutation(order.begin(), order.end()));
}

}  // namespace
