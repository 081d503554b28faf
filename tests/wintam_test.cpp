// WINTAM in process: what a scenario trace cannot show directly (frame
// counts of the sequencer's pauses, the meter and popup at a step made while
// the bar still rises, the bed's level badge after the final check, the
// chimney's smoke).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/app_root.h"
#include "frame/order_sequencer.h"
#include "games/wintam/wintam_container.h"
#include "games/wintam/wintam_hp_bar.h"
#include "runtime/library.h"
#include "runtime/stage.h"
#include "runtime/trace.h"
#include "tests/support/app_fixture.h"

namespace yt {
namespace {

using wintam::WintamContainer;

class WintamGame : public test::AppFixture {
 protected:
  WintamGame() : AppFixture("yt_wintam_test") {}
  void SetUp() override {
    AppFixture::SetUp();
    app::AppRoot::get()->gotoAndStop("wintam");
  }

  WintamContainer* game() const {
    auto* root = app::AppRoot::get();
    return root ? dynamic_cast<WintamContainer*>(root->vorn()) : nullptr;
  }
  // Skips the opening and waits until every panel listens.
  void startPlaying() {
    ASSERT_TRUE(tickUntil([&] { return at("vorn.panel.skip_btn") != nullptr; }));
    tap("vorn.panel.skip_btn");
    ASSERT_TRUE(tickUntil([&] {
      for (int i = 1; i <= 6; ++i) {
        if (labelOf("vorn.panel.p" + std::to_string(i)) != "on_stay") return false;
      }
      return true;
    }));
  }
  // Taps panel n; `eachTick` runs after every frame of its turn.
  void playTurn(int n, const std::function<void()>& eachTick = {}) {
    tap("vorn.panel.p" + std::to_string(n) + ".p_btn");
    ASSERT_EQ(game()->vorn_chu, 1) << "panel " << n << " did not take the tap";
    ASSERT_TRUE(tickUntil([&] {
      if (eachTick) eachTick();
      return game()->vorn_chu == 0;
    }));
  }
};

// The fireplace-first order: by the fifth turn the fireplace, the ice pack
// and the food have no reaction left (skip1), and the food's stage has
// nothing to do in the healing pass (skip2).
TEST_F(WintamGame, ExhaustedItemsPassWithoutThePause) {
  startPlaying();
  for (int n : {6, 5, 4, 3}) playTurn(n);
  int reactionPauses = 0, healingPauses = 0;
  playTurn(2, [&] {
    int f = at("vorn.all.junban")->currentFrame();
    if (f >= 13 && f <= 19) ++reactionPauses;
    if (f >= 30 && f <= 37) ++healingPauses;
  });
  // Reactions: the pause follows the entry and the medicine's reaction
  // only; the three exhausted items pass at once (each would add 7 frames).
  EXPECT_EQ(reactionPauses, 2 * 7);
  // Healing pass: the pause before the first stage, then after the fire's
  // and the ice pack's plain steps and the medicine's and the blanket's
  // healing steps; the food's skip2 adds none (it would add 8).
  EXPECT_EQ(healingPauses, 5 * 8);
}

// A step made while the bar still rises from the one before: health rises
// by both, the popup starts once, so one step is counted.
TEST_F(WintamGame, StepDuringTheRiseCountsOnce) {
  startPlaying();
  WintamContainer* g = game();
  g->setFlag("tokurei", 1);  // hold the turn: no sequencer is waiting here
  wintam::healingStep(*g);
  tick(2);
  wintam::healingStep(*g);
  tick(30);
  EXPECT_EQ(g->flag("hp"), 10);
  EXPECT_EQ(g->flag("heal"), 1);
  auto* bar = dynamic_cast<wintam::HpBar*>(at("vorn.all.ons.meter.bar"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->width(), 10);
  EXPECT_EQ(labelOf("vorn.all.ons.meter.scpt_meter"), "off");
}

// The meter turns blue when a settling sees exactly 21 steps.
TEST_F(WintamGame, MeterTurnsBlueOnlyAtTwentyOneSteps) {
  struct Case {
    int before;
    bool blue;
  };
  for (Case c : {Case{19, false}, Case{20, true}, Case{21, false}}) {
    SCOPED_TRACE(c.before);
    startPlaying();
    WintamContainer* g = game();
    g->setFlag("tokurei", 1);
    g->setFlag("heal", c.before);
    wintam::healingStep(*g);
    tick(10);
    EXPECT_EQ(g->flag("heal"), c.before + 1);
    EXPECT_EQ(labelOf("vorn.all.ons.meter") == "blue_on", c.blue);
    tap("vorn.footer.retry.retry_btn");
  }
}

// The bed's level badge shows the level of the moment it appears, and its
// "stay" frame when the level already reads "MAX".
TEST_F(WintamGame, LevelBadgeShowsTheLevelOrStay) {
  startPlaying();
  WintamContainer* g = game();
  struct Case {
    Value level;
    int frame;
  };
  for (const Case& c : {Case{Value(3), 3}, Case{Value(5), 5}, Case{Value("MAX"), 6}}) {
    g->setLevel(2, c.level);
    ClipPtr badge = createClip("WINTAM_ITEM2_LEVEL_VIEW");
    at("vorn.all")->addChild(badge);
    tick(1);
    EXPECT_EQ(badge->currentFrame(), c.frame) << c.level.toText();
    g->setLevel(2, 3);
    EXPECT_EQ(badge->currentFrame(), c.frame) << "it does not follow later changes";
    badge->removeFromParent();
  }
}

// After a puff the next comes one, two or three frames later; puffs live on
// the root and still remove themselves after the player has left the game.
TEST_F(WintamGame, ChimneySmokesAndPuffsClearAfterLeaving) {
  auto puffs = [] {
    int n = 0;
    for (const auto& c : stage().root()->children()) n += c->className() == "KEMURI_UP";
    return n;
  };
  // Each puff goes just above the game, so the newest is the lowest one.
  auto newest = []() -> Clip* {
    for (const auto& c : stage().root()->children()) {
      if (c->className() == "KEMURI_UP") return c.get();
    }
    return nullptr;
  };
  ASSERT_TRUE(tickUntil([&] { return puffs() > 0; }, 200));
  std::vector<int> gaps;
  Clip* seen = newest();
  int since = 0;
  for (int i = 0; i < 300; ++i) {
    tick();
    ++since;
    if (newest() != seen && newest()) {
      seen = newest();
      gaps.push_back(since);
      since = 0;
    }
  }
  ASSERT_GT(gaps.size(), 60u);
  int seenGap[4] = {0, 0, 0, 0};
  for (int gap : gaps) {
    ASSERT_GE(gap, 1);
    ASSERT_LE(gap, 3);
    ++seenGap[gap];
  }
  EXPECT_GT(seenGap[1], 0);
  EXPECT_GT(seenGap[2], 0);
  EXPECT_GT(seenGap[3], 0);
  EXPECT_LE(puffs(), 18) << "each puff is gone by its frame 18";

  app::AppRoot::get()->gotoAndStop("title_gamen");
  tick(20);
  EXPECT_EQ(puffs(), 0);
}

// Leaving during the opening's drain: the driver finds no game on its next
// frame and stops; nothing else happens on the title.
TEST_F(WintamGame, LeavingDuringTheDrainDoesNothingMore) {
  ASSERT_TRUE(tickUntil([&] { return labelOf("vorn.all.ons.meter.scpt_meter") == "on_shoki"; }));
  tick(5);
  app::AppRoot::get()->gotoAndStop("title_gamen");
  size_t from = events.size();
  tick(100);
  for (size_t i = from; i < events.size(); ++i)
    EXPECT_EQ(events[i].rfind("se vorn", 0), std::string::npos) << events[i];
}

// Every order of the six panels plays to the roll-call: no turn hangs, every
// healing step is counted (health is 5 per step), no sequence is left
// holding the turn, and only the perfect order reaches the 21 steps of the
// cheer (the fireplace's middle stages heal once each, the medicine's
// fourth stage only hands on).
TEST_F(WintamGame, EveryOrderEndsAndOnlyThePerfectOneReaches21) {
  std::vector<int> order = {1, 2, 3, 4, 5, 6};
  int games = 0;
  do {
    std::string name;
    for (int n : order) name += "p" + std::to_string(n);
    SCOPED_TRACE(name);
    startPlaying();
    for (int n : order) playTurn(n);
    ASSERT_TRUE(tickUntil([&] { return game()->game_owari; }, 3000));
    WintamContainer* g = game();
    EXPECT_EQ(g->flag("hp"), 5 * g->flag("heal"));
    EXPECT_EQ(g->flag("tokurei"), 0);
    EXPECT_EQ(g->flag("seikai"), 0);
    const bool perfect = order == std::vector<int>{3, 2, 6, 1, 5, 4};
    if (perfect) {
      EXPECT_EQ(g->flag("heal"), 21);
    } else {
      EXPECT_LT(g->flag("heal"), 21);
    }
    tap("vorn.footer.retry.retry_btn");
    ++games;
  } while (std::next_permutation(order.begin(), order.end()));
  EXPECT_EQ(games, 720);
}

// The patient at "kani" (the bed's third reaction): its entry shows the
// bed's marker once and hands the turn on; the pillow stage's next pass
// plays "on" there, healed through the state's own popup.
TEST_F(WintamGame, KaniStateRaisesTheBedOnceAndAnswersOn) {
  startPlaying();
  for (int n : {2, 3, 4}) playTurn(n);
  WintamContainer* g = game();
  ASSERT_EQ(g->level(2), Value(3));
  const long long healBefore = g->flag("heal");
  bool sawKaniOn = false;
  playTurn(5, [&] {
    Clip* p = at("vorn.all.ons.p");
    if (p && p->className() == "WINTAM_PATIENT_KANI" && p->currentLabel() == "on") sawKaniOn = true;
  });
  EXPECT_EQ(labelOf("vorn.all.ons"), "kani");
  EXPECT_EQ(g->level(2), Value(4)) << "the marker is shown once";
  EXPECT_TRUE(sawKaniOn);
  Clip* kani = at("vorn.all.ons.p");
  ASSERT_NE(kani, nullptr);
  EXPECT_EQ(kani->className(), "WINTAM_PATIENT_KANI");
  EXPECT_NE(kani->child("up_i"), nullptr);
  // The kani "on" step and the medicine's capsule step.
  EXPECT_EQ(g->flag("heal"), healBefore + 2);
  EXPECT_EQ(g->flag("hp"), 5 * g->flag("heal"));
}

}  // namespace
}  // namespace yt
