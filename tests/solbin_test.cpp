// SOLBIN through its C++ API with the landscape's placeholder areas: whole
// games to the results, the medals and the store "solbin", the results
// clock's pacing, the album and the kids button, the short sounds, retries.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/app_root.h"
#include "frame/panel_tray.h"
#include "games/solbin/solbin_container.h"
#include "games/solbin/solbin_params.h"
#include "games/solbin/solbin_results.h"
#include "runtime/library.h"
#include "runtime/stage.h"
#include "runtime/store.h"
#include "tests/support/app_fixture.h"

namespace yt {
namespace {

using solbin::SolbinContainer;

const std::set<int> kResetChildren = {3, 20, 31, 36, 63, 64, 67, 84, 105, 116, 126, 127, 139};

class Solbin : public test::AppFixture {
 protected:
  Solbin() : AppFixture("yt_solbin_test") {}
  void SetUp() override {
    AppFixture::SetUp();
    show();
  }
  // Shows SOLBIN as the root's `vorn`, as the root does at its label.
  void show() {
    auto* root = app::AppRoot::get();
    ASSERT_NE(root, nullptr);
    if (Clip* shown = root->child("vorn")) root->removeChild(*shown);
    root->gotoAndStop(app::kRootTitleFrame + 1);
    ClipPtr c = createClip(solbin::kContainerClass);
    c->setName("vorn");
    root->addChildAt(c, 0);
    if (Clip* footer = root->child("footer")) footer->gotoAndStop("game");
    ASSERT_TRUE(tickUntil([&] { return at("vorn.panel") != nullptr; }, 10)) << "the container's entry and game start";
  }
  SolbinContainer& game() {
    auto* g = dynamic_cast<SolbinContainer*>(app::AppRoot::get()->vorn());
    if (!g) throw std::runtime_error("SOLBIN is not shown");
    return *g;
  }
  Store& store() { return Store::open("solbin"); }
  std::string textOf(const std::string& path) const {
    auto* t = dynamic_cast<TextField*>(at(path));
    return t ? t->text() : "<none>";
  }
  int count(const std::string& line, size_t from = 0) const {
    return static_cast<int>(std::count(events.begin() + static_cast<long>(from), events.end(), line));
  }
  void waitDealt() {
    ASSERT_TRUE(tickUntil([&] {
      for (int i = 1; i <= 6; ++i) {
        if (labelOf("vorn.panel.p" + std::to_string(i)) != "on_stay") return false;
      }
      return labelOf("vorn.footer.retry") == "on";
    }));
  }
  void playTurn(int n) {
    tap("vorn.panel.p" + std::to_string(n) + ".p_btn");
    ASSERT_EQ(game().vorn_chu, 1) << "panel " << n << " did not take the tap";
    ASSERT_TRUE(tickUntil([&] { return game().vorn_chu == 0; }));
  }
  // Plays the six panels in order 1..6; `beforeLast` runs before the last tap.
  void playGame(const std::function<void()>& beforeLast = {}) {
    waitDealt();
    for (int n = 1; n <= 6; ++n) {
      if (n == 6 && beforeLast) beforeLast();
      playTurn(n);
      if (n < 6) {
        EXPECT_EQ(labelOf("vorn.footer.kids"), "on") << "after turn " << n;
      }
    }
  }
  bool resultsOver() { return labelOf("vorn.footer.retry") == "tenmetsu"; }
  // Medals found in this game, by store key.
  std::vector<std::string> medalNames() {
    std::vector<std::string> out;
    for (const auto& m : game().kids_medal_array) {
      if (auto c = m.lock()) out.push_back(c->name());
    }
    return out;
  }
};

TEST_F(Solbin, FreshStoreCountsNobody) {
  EXPECT_EQ(store().get("kids_i"), Value(0)) << "written at entry";
  EXPECT_EQ(game().local_kids_i, 0);
  EXPECT_EQ(game().now_page, 1);
  EXPECT_EQ(game().get("gake_lvl"), Value(0));
  EXPECT_EQ(game().get("tou_ok"), Value(false));
  EXPECT_EQ(game().get("m4"), Value(0));
  EXPECT_EQ(game().cap(2), 9);
}

TEST_F(Solbin, StoredCountReadsAsAWholeNumberOrZero) {
  struct Case {
    Value stored;
    int expected;
  };
  const Case cases[] = {{Value(37), 37}, {Value("abc"), 0}, {Value(-3), 0}, {Value(2.5), 0}, {Value(true), 0},
                        {Value::null(), 0}};
  for (const Case& c : cases) {
    store().set("kids_i", c.stored);
    store().flush();
    show();
    EXPECT_EQ(game().local_kids_i, c.expected) << c.stored.toText();
  }
}

TEST_F(Solbin, WholeGameSoundsNoVerdictAndRecordsEachNewChildOnce) {
  playGame();
  EXPECT_EQ(count("se vorn.s_se nyoro_stop"), 6) << "one per end of turn";
  EXPECT_EQ(labelOf("vorn.footer.kids"), "off") << "the last press leaves it off";
  ASSERT_TRUE(tickUntil([&] { return resultsOver(); }));
  EXPECT_EQ(count("se vorn.s_se braboo"), 0) << "no verdict, no cheer without six MAX";
  EXPECT_EQ(count("se vorn.s_se boo"), 0);
  EXPECT_EQ(count("se vorn.s_se p_ok"), 6 + 5 + 6) << "reveal, five turn ends, roll-call";
  EXPECT_TRUE(game().game_owari);
  EXPECT_EQ(labelOf("vorn.footer.kids"), "tenmetsu");
  std::set<int> found;
  for (const std::string& key : medalNames()) found.insert(std::stoi(key.substr(1)));
  EXPECT_EQ(found, kResetChildren);
  EXPECT_EQ(medalNames().size(), kResetChildren.size()) << "each new child once";
  EXPECT_EQ(store().get("kids_i"), Value(13));
  EXPECT_EQ(game().local_kids_i, 13);
  for (int n : kResetChildren) EXPECT_EQ(store().get("k" + std::to_string(n)), Value(true)) << n;
  EXPECT_TRUE(store().get("k5").isAbsent());
  for (int prop : {1, 2, 11}) EXPECT_EQ(labelOf("vorn.all.kids.prop" + std::to_string(prop)), "on") << prop;
  EXPECT_EQ(labelOf("vorn.all.kids.prop3"), "non");
  EXPECT_EQ(labelOf("vorn.all.kids.k5"), "non");
  EXPECT_EQ(labelOf("vorn.all.kids.k3"), "on");
}

TEST_F(Solbin, SecondGameFindsNobodyNew) {
  playGame();
  ASSERT_TRUE(tickUntil([&] { return resultsOver(); }));
  tap("vorn.footer.retry.retry_btn");
  const size_t from = events.size();
  playGame();
  ASSERT_TRUE(tickUntil([&] { return resultsOver(); }));
  EXPECT_TRUE(game().kids_medal_array.empty());
  EXPECT_EQ(labelOf("vorn.footer.kids"), "on");
  EXPECT_EQ(game().local_kids_i, 13) << "a retry keeps the count";
  EXPECT_EQ(store().get("kids_i"), Value(13));
  EXPECT_EQ(labelOf("vorn.all.kids.k3"), "on") << "a child found before still comes";
  EXPECT_EQ(labelOf("vorn.all.kids.k3.k3"), "stay") << "its medal is not presented";
  EXPECT_EQ(count("se vorn.s_se medal_kurukuru", from), 0);
}

TEST_F(Solbin, RollCallShowsMaxAtOrAboveTheCap) {
  playGame([&] {
    game().setLevel(1, 5);  // above its cap 4
    game().setLevel(2, 9);  // at its cap
    game().setLevel(3, 3);
  });
  ASSERT_TRUE(tickUntil([&] { return game().game_owari; }));
  EXPECT_EQ(textOf("vorn.panel.p1.lvl_txt"), "Lvl.MAX");
  EXPECT_EQ(textOf("vorn.panel.p2.lvl_txt"), "Lvl.MAX");
  EXPECT_EQ(textOf("vorn.panel.p3.lvl_txt"), "Lvl.3");
  EXPECT_EQ(textOf("vorn.panel.p4.lvl_txt"), "Lvl.0");
  EXPECT_EQ(game().t_max_i, 2);
  EXPECT_EQ(game().get("m1"), Value(5)) << "nothing clips a level";
}

TEST_F(Solbin, RetryMidTurnStartsAFreshGame) {
  waitDealt();
  playTurn(2);
  game().set("tou_ok", true);
  game().now_page = 3;
  tap("vorn.panel.p4.p_btn");
  EXPECT_EQ(labelOf("vorn.footer.kids"), "off");
  tick(3);
  tap("vorn.footer.retry.retry_btn");
  EXPECT_EQ(game().get("tou_ok"), Value(false));
  EXPECT_EQ(game().get("m2"), Value(0));
  EXPECT_EQ(game().get("ppp2"), Value(false));
  EXPECT_EQ(game().now_page, 3) << "the page belongs to the visit";
  tick();
  EXPECT_EQ(labelOf("vorn.footer.kids"), "on") << "not left off through the next deal";
  playGame();
  ASSERT_TRUE(tickUntil([&] { return resultsOver(); }));
}

TEST_F(Solbin, BlinkingKidsButtonKeepsBlinkingThroughARetry) {
  playGame();
  ASSERT_TRUE(tickUntil([&] { return resultsOver(); }));
  ASSERT_EQ(labelOf("vorn.footer.kids"), "tenmetsu");
  tap("vorn.footer.retry.retry_btn");
  tick();
  EXPECT_EQ(labelOf("vorn.footer.kids"), "tenmetsu");
}

}  // namespace
}  // namespace yt
