// HUMBRAY through its C++ API, from state set in process: the level
// thresholds and caps, timed taps in each lane, `tama`'s standing limit,
// the 20th treasure, the album, the record panel and what the store may
// hold from earlier runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/app_root.h"
#include "games/humbray/humbray_character_wrapper.h"
#include "games/humbray/humbray_container.h"
#include "games/humbray/humbray_obstacle.h"
#include "games/humbray/humbray_record.h"
#include "games/humbray/humbray_store.h"
#include "games/humbray/humbray_treasures.h"
#include "games/humbray/sg_mushi.h"
#include "runtime/player/player.h"
#include "runtime/stage.h"
#include "runtime/store.h"
#include "tests/support/app_fixture.h"
#include "runtime/text_field.h"

using namespace yt;
using yt::humbray::HumbrayCharacterWrapper;
using yt::humbray::HumbrayContainer;
using yt::humbray::HumbrayObstacle;
using yt::test::labelOf;

namespace {

// ---- the record panel's arithmetic and the store's counts -------------------

TEST(HumbrayRecord, RatesKeepOneDecimalAndDropTheRest) {
  struct Case {
    long long s, f;
    const char* shown;
  } cases[] = {{2, 1, "66.6%"}, {1, 1, "50.0%"}, {1, 0, "100.0%"}, {0, 3, "0.0%"},
               {0, 0, "0.0%"},  {1, 2, "33.3%"}, {999, 1, "99.9%"}};
  for (const Case& c : cases) EXPECT_EQ(humbray::rateText(c.s, c.f), c.shown) << c.s << "/" << c.f;
}

TEST(HumbrayRecord, BarsScaleToTheLargestAndNeverDivideByZero) {
  EXPECT_EQ(humbray::barWidth(4, 4), 160);
  EXPECT_EQ(humbray::barWidth(2, 4), 80);
  EXPECT_EQ(humbray::barWidth(1, 4), 40);
  EXPECT_EQ(humbray::barWidth(0, 0), 0);
}

TEST(HumbrayStore, OnlyWholeCountsOfAtLeastZeroAreRead) {
  EXPECT_EQ(humbray::storedCount(Value(7)), 7);
  EXPECT_EQ(humbray::storedCount(Value(0)), 0);
  for (const Value& odd : {Value(), Value::null(), Value(-3), Value(2.5), Value("7"), Value(true),
                           Value(1e300), Value(Value::List{Value(1)})}) {
    EXPECT_EQ(humbray::storedCount(odd), 0) << odd.toText();
  }
  std::vector<long long> counts;
  EXPECT_FALSE(humbray::storedCounts(Value("no list"), 21, counts));
  ASSERT_TRUE(humbray::storedCounts(Value(Value::List{Value(2), Value(-1), Value(1)}), 21, counts));
  ASSERT_EQ(counts.size(), 21u);
  EXPECT_EQ(counts[0], 2);
  EXPECT_EQ(counts[1], 0);
  EXPECT_EQ(counts[2], 1);
  EXPECT_EQ(counts[20], 0);
}

TEST(HumbrayTreasures, NamesInBothLanguages) {
  EXPECT_EQ(humbray::treasureName(1, "ja"), "ガラクタ");
  EXPECT_EQ(humbray::treasureName(1, "en"), "Junk");
  EXPECT_EQ(humbray::treasureName(3, "fr"), "Ramen ");
  EXPECT_EQ(humbray::treasureName(21, "ja"), "伝説");
  EXPECT_EQ(humbray::treasureName(21, "en"), "Legend");
  EXPECT_EQ(humbray::treasureName(0, "en"), "");
  EXPECT_EQ(humbray::treasureName(22, "en"), "");
}

// ---- the game in the app ----------------------------------------------------

class Humbray : public test::ConfiguredAppFixture {
 protected:
  Humbray() : ConfiguredAppFixture("yattsu_humbray") {}

  HumbrayContainer& enter() {
    app::start();
    tap("vorn.btn_humbray");
    auto* g = dynamic_cast<HumbrayContainer*>(app::AppRoot::get()->vorn());
    if (!g) throw std::runtime_error("HUMBRAY is not shown");
    runUntil([&] { return g->currentLabel() == "title"; });
    return *g;
  }
  HumbrayContainer& game() { return *dynamic_cast<HumbrayContainer*>(app::AppRoot::get()->vorn()); }
  // Starts a game from the title and quiets the field: the spawners stop
  // drawing, so only the copies a test places run.
  HumbrayContainer& startGame() {
    HumbrayContainer& g = enter();
    tap("vorn.btn_start");
    runUntil([&] { return g.currentLabel() == "game"; });
    quiet(g);
    return g;
  }
  void quiet(HumbrayContainer& g) {
    for (const char* kind : humbray::kKinds) {
      if (Clip* s = g.child(std::string(kind) + "_org")) s->gotoAndStop("off");
    }
  }
  void runUntil(const std::function<bool()>& done, int limit = 3000) {
    for (int i = 0; i < limit && !done(); ++i) stage().tick();
    ASSERT_TRUE(done()) << "ran out after " << limit << " frames";
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) stage().tick();
  }
  // A copy of `kind` at x in its lane, its first frame run.
  HumbrayObstacle& place(HumbrayContainer& g, const std::string& kind, double x) {
    g.dupli(kind);
    auto copy = g.shougaii.lock();
    ticks(1);  // the copy's first frame; it steps from the next frame on
    copy->setX(x);
    return *std::dynamic_pointer_cast<HumbrayObstacle>(copy);
  }
  void press(const std::string& path) {
    stage().pointerDown(test::centreOf(at(path))), stage().pointerUp(test::centreOf(at(path)));
  }
  HumbrayCharacterWrapper& character(const std::string& name) {
    return *dynamic_cast<HumbrayCharacterWrapper*>(game().child(name));
  }
  long long count(const std::vector<std::string>& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
  }
  void storeTreasures(int upTo) {
    for (int n = 1; n <= upTo; ++n) storeBeforeStart("takara" + std::to_string(n), true);
    storeBeforeStart("takara_i", upTo);
  }
};

TEST_F(Humbray, LevelsRiseAtTheirThresholdsAndStopAtTheCap) {
  HumbrayContainer& g = startGame();
  test::TraceLog trace;
  // Level L takes min(L, 7) successes: levels 2 … 7 after 1, 3, 6, 10, 15
  // and 21 successes, then one more every 7, up to 20 after 112.
  std::vector<int> reachedAt(22, 0);
  for (int s = 1; s <= 140; ++s) {
    const long long before = g.shougai_level;
    g.seikou_F("1");
    if (g.shougai_level != before) reachedAt[g.shougai_level] = s;
  }
  const int expected[] = {0,  0,  1,  3,  6,  10, 15, 21, 28,  35, 42,
                          49, 56, 63, 70, 77, 84, 91, 98, 105, 112};
  for (int level = 2; level <= 20; ++level)
    EXPECT_EQ(reachedAt[level], expected[level]) << "level " << level;
  EXPECT_EQ(g.shougai_level, 20);
  EXPECT_EQ(reachedAt[21], 0);
  // Events go on at the cap: after 140 successes 20 + 4 of them.
  EXPECT_EQ(count(trace.lines, "se vorn.s_se lvl_up"), 23);
  EXPECT_EQ(count(trace.lines, "se vorn.s_se seikou"), 140 - 23);
  // Every spawner's divisor went down by 5 per event, never below 1.
  for (const char* kind : humbray::kKinds) {
    auto* s = dynamic_cast<HumbrayObstacle*>(g.child(std::string(kind) + "_org"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->k_org, 1) << kind;
  }
  EXPECT_EQ(g.k_org, 100);
  EXPECT_TRUE(stored("b_score").same(Value(140)));
  EXPECT_TRUE(stored("maru1").same(Value(140)));
  EXPECT_EQ(dynamic_cast<TextField&>(at("vorn.level_hyouzi")).text(), "LEVEL 20");
}

TEST_F(Humbray, LevelTwentyOneOnceUnlocked) {
  storeBeforeStart("lv21_kaihou", true);
  HumbrayContainer& g = startGame();
  for (int s = 1; s <= 118; ++s) g.seikou_F("3");
  EXPECT_EQ(g.shougai_level, 20);
  g.seikou_F("3");
  EXPECT_EQ(g.shougai_level, 21);
  for (int s = 0; s < 7; ++s) g.seikou_F("3");
  EXPECT_EQ(g.shougai_level, 21);
}

TEST_F(Humbray, TheFirstSpawnerDivisorsAndTheLanesOpenAgain) {
  HumbrayContainer& g = enter();
  auto* rock = dynamic_cast<HumbrayObstacle*>(g.child("iwa_org"));
  ASSERT_NE(rock, nullptr);
  EXPECT_EQ(rock->k_org, 100);
  EXPECT_EQ(rock->SG_name, "iwa");
  EXPECT_EQ(dynamic_cast<HumbrayObstacle&>(at("vorn.mogura_org")).SG_name, "mogura");
  // A lane closed by its spawn opens again on its copy's 17th step.
  quiet(g);
  g.iwa_ok = 0;
  HumbrayObstacle& copy = place(g, "iwa", 470);
  // Copies go in at child index 10: above the ground strips, the two markers
  // and the four spawners, below the characters.
  EXPECT_EQ(g.childIndex(copy), 10);
  std::vector<std::string> below;
  for (int i = 0; i < 10; ++i) below.push_back(g.children()[i]->name());
  EXPECT_EQ(below, (std::vector<std::string>{"m_iwa", "m_mushi", "m_ana", "m_mogura", "scpt_hantei",
                                             "scpt_mogura_hantei", "iwa_org", "mushi_org",
                                             "ana_org", "mogura_org"}));
  EXPECT_LT(g.childIndex(copy), g.childIndex(*g.child("wom")));
  ticks(16);
  EXPECT_EQ(g.iwa_ok, 0);
  ticks(1);
  EXPECT_EQ(g.iwa_ok, 1);
  EXPECT_EQ(copy.iwa_ok_i, 0);
}

TEST_F(Humbray, ATimedJumpClearsTheRockAndAnUntimedOneMisses) {
  HumbrayContainer& g = startGame();
  test::TraceLog trace;
  // Jump when the rock is 70 pixels off: it passes under wom.
  place(g, "iwa", 160);
  press("vorn.btn_wom");
  EXPECT_EQ(g.wom_j, 1);
  EXPECT_EQ(at("vorn.wom.p").currentLabel(), "jump");
  ticks(20);
  EXPECT_EQ(count(trace.lines, "se vorn.s_se miss"), 0);
  EXPECT_EQ(g.score, 1);
  EXPECT_EQ(g.heart, 3);
  // A second rock met standing is a miss: wom blinks and tumbles.
  runUntil([&] { return at("vorn.wom.p").currentLabel() == "stay"; });
  place(g, "iwa", 160);
  ticks(12);
  EXPECT_EQ(count(trace.lines, "se vorn.s_se miss"), 1);
  EXPECT_EQ(g.heart, 2);
  EXPECT_EQ(labelOf("vorn.h3"), "off");
  EXPECT_EQ(g.score, 1);
  EXPECT_TRUE(stored("batsu1").same(Value(1)));
}

TEST_F(Humbray, TheSameFrameAsTheJudgeLineAHitIsAMiss) {
  HumbrayContainer& g = startGame();
  test::TraceLog trace;
  // The judge line moved into wom's box: the rock hits and crosses the line
  // on one frame; the hit comes first, so no success follows.
  g.hantei_x = 100;
  HumbrayObstacle& rock = place(g, "iwa", 95);
  ticks(1);
  EXPECT_EQ(rock.miss_i, 0);
  EXPECT_EQ(rock.score_i, 0);
  EXPECT_EQ(count(trace.lines, "se vorn.s_se miss"), 1);
  EXPECT_EQ(g.score, 0);
}

TEST_F(Humbray, TheHoleLaneWantsAJumpToo) {
  HumbrayContainer& g = startGame();
  test::TraceLog trace;
  place(g, "ana", 140);
  press("vorn.btn_coco");
  EXPECT_EQ(at("vorn.coco.p").currentLabel(), "jump");
  ticks(14);
  EXPECT_EQ(g.score, 1);
  EXPECT_EQ(count(trace.lines, "se vorn.s_se jump_s"), 1);
  EXPECT_EQ(count(trace.lines, "se vorn.s_se miss"), 0);
}

TEST_F(Humbray, CockroachesAreSwattedAndBeetlesSpared) {
  struct Case {
    const char* kind;
    bool swat;
    bool success;
  } cases[] = {{"goki", true, true},
               {"goki", false, false},
               {"kabuto", true, false},
               {"kabuto", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + (c.swat ? " swatted" : " left alone"));
    HumbrayContainer& g = startGame();
    test::TraceLog trace;
    auto& insect = dynamic_cast<humbray::SgMushi&>(place(g, "mushi", 150));
    insect.zokusei = c.kind;
    if (c.swat) press("vorn.btn_mam");
    ticks(8);
    EXPECT_EQ(g.score, c.success ? 1 : 0);
    EXPECT_EQ(g.heart, c.success ? 3 : 2);
    if (c.success) {
      EXPECT_EQ(insect.currentLabel(), "ok");
    } else {
      EXPECT_EQ(character("mam").miss_i, c.kind);
      // The tumble shows which insect it was.
      Clip* mark = at("vorn.mam.p").child("mark");
      ASSERT_NE(mark, nullptr);
      EXPECT_EQ(mark->currentLabel() == "kabuto", std::string(c.kind) == "kabuto");
    }
    app::quit();
  }
}

TEST_F(Humbray, TamaStandsAfterFourFramesAndWalksAfterSeven) {
  HumbrayContainer& g = startGame();
  ticks(2);
  ASSERT_EQ(g.mogura_speed, 7);
  test::TraceLog trace;
  press("vorn.btn_tama");
  EXPECT_EQ(g.tama_state, "stop");
  std::vector<long long> speeds;
  for (int i = 0; i < 4; ++i) {
    ticks(1);
    speeds.push_back(g.mogura_speed);
  }
  EXPECT_EQ(speeds, (std::vector<long long>{5, 3, 1, 0}));
  EXPECT_EQ(at("vorn.tama.p").currentLabel(), "off_stay");
  EXPECT_EQ(count(trace.lines, "se vorn.s_se stop"), 1);
  // The lane stands still, the lift goes on rising and falling.
  HumbrayObstacle& mole = place(g, "mogura", 300);
  Clip& lift = *mole.child("lift");
  std::vector<std::string> seen;
  for (int i = 0; i < 60; ++i) {
    ticks(1);
    if (seen.empty() || seen.back() != lift.currentLabel()) seen.push_back(lift.currentLabel());
  }
  EXPECT_EQ(mole.x(), 300);
  EXPECT_GT(seen.size(), 1u);
  press("vorn.btn_tama");
  EXPECT_EQ(count(trace.lines, "se vorn.s_se go"), 1);
  speeds.clear();
  for (int i = 0; i < 7; ++i) {
    ticks(1);
    speeds.push_back(g.mogura_speed);
  }
  EXPECT_EQ(speeds, (std::vector<long long>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(at("vorn.tama.p").currentLabel(), "on_stay");
}

TEST_F(Humbray, StandingWarnsOnThe76thFrameAndCostsAHeartOnThe91st) {
  HumbrayContainer& g = startGame();
  press("vorn.btn_tama");
  runUntil([&] { return at("vorn.tama.p").currentLabel() == "off_stay"; });
  ticks(75);
  EXPECT_EQ(at("vorn.tama.p").currentLabel(), "off_stay");
  ticks(1);
  EXPECT_EQ(at("vorn.tama.p").currentLabel(), "tenmetsu");
  ticks(14);
  EXPECT_EQ(g.heart, 3);
  ticks(1);
  EXPECT_EQ(g.heart, 2);
  EXPECT_TRUE(stored("batsu4").same(Value(1)));
  // The tumble, then tama walks on by itself.
  runUntil([&] { return at("vorn.tama.p").currentLabel() == "zute"; }, 3);
  runUntil([&] { return g.tama_state == "go" && at("vorn.tama.p").currentLabel() != "zute"; }, 12);
  EXPECT_EQ(character("tama").alpha(), 1);
}

TEST_F(Humbray, TheThirdMissFreezesTheFieldAndTheStartClearsIt) {
  HumbrayContainer& g = startGame();
  HumbrayObstacle& rock = place(g, "iwa", 300);
  std::weak_ptr<Clip> placed = rock.weak_from_this();
  ticks(3);
  test::TraceLog trace;
  g.heart = 1;
  g.miss("3");
  EXPECT_EQ(g.currentLabel(), "gameover");
  EXPECT_EQ(g.heart, 0);
  const double where = rock.x();
  ticks(30);
  EXPECT_EQ(rock.x(), where);
  EXPECT_EQ(g.iwa_speed, 0);
  EXPECT_EQ(g.mogura_speed, 0);
  // Taps still sound and act.
  g.click_wom_F();
  EXPECT_EQ(at("vorn.wom.p").currentLabel(), "jump");
  // A start removes the frozen copy without counting it off.
  g.retry_F();
  ticks(1);
  EXPECT_TRUE(placed.expired());
  EXPECT_EQ(count(trace.lines, "se vorn.s_se kesu"), 0);
  runUntil([&] { return g.currentLabel() == "game"; });
  EXPECT_EQ(g.shougai_i_now, 0);
  EXPECT_EQ(g.wom_j, 0);
  EXPECT_EQ(at("vorn.wom.p").currentLabel(), "stay");
  EXPECT_EQ(g.tama_state, "go");
}

TEST_F(Humbray, TheTwentiethTreasureUnlocksLevel21) {
  storeTreasures(19);
  HumbrayContainer& g = startGame();
  g.shougai_level = 20;
  g.heart = 1;
  g.miss("1");
  runUntil([&] { return at("vorn.boad").currentFrame() >= 32; });
  EXPECT_TRUE(stored("takara20").same(Value(true)));
  EXPECT_TRUE(stored("takara_i").same(Value(20)));
  EXPECT_TRUE(stored("lv21_kaihou").same(Value(true)));
  Value counts = stored("takara_array");
  ASSERT_TRUE(counts.isList());
  EXPECT_TRUE(counts.asList()[19].same(Value(1)));
  // The next game can reach level 21, and its treasure "Legend".
  g.retry_F();
  runUntil([&] { return g.currentLabel() == "game"; });
  for (int s = 0; s < 119; ++s) g.seikou_F("1");
  EXPECT_EQ(g.shougai_level, 21);
  g.heart = 1;
  g.miss("1");
  runUntil([&] { return labelOf("vorn.boad") == "tenmetsu"; });
  EXPECT_TRUE(stored("takara21").same(Value(true)));
  // After the cheer the first retry button is let go; the second answers
  // from the board's frame 71 on.
  EXPECT_FALSE(at("vorn.boad.btn_retry").hasListeners(PointerEvent::Click));
  EXPECT_FALSE(at("vorn.boad.btn_retry2").hasListeners(PointerEvent::Click));
  ticks(5);
  EXPECT_TRUE(at("vorn.boad.btn_retry2").hasListeners(PointerEvent::Click));
  EXPECT_EQ(dynamic_cast<TextField&>(at("vorn.boad.p.takara.card.shouhin")).text(), "Legend");
  EXPECT_EQ(dynamic_cast<TextField&>(at("vorn.boad.p.takara.card.kataban")).text(), "21/21");
}

TEST_F(Humbray, TheAlbumStartsOnTheLowestTreasureAndWraps) {
  storeBeforeStart("takara3", true);
  storeBeforeStart("takara_i", 1);
  enter();
  ASSERT_EQ(labelOf("vorn.footer.takara"), "on");
  tap("vorn.footer.takara.btn_takara");
  EXPECT_EQ(labelOf("vorn.torisetsu.tap_m"), "stay");
  auto text = [&](const char* field) {
    return dynamic_cast<TextField&>(at(std::string("vorn.footer.takara.f_takara.") + field)).text();
  };
  Clip& card = at("vorn.footer.takara.f_takara");
  ticks(1);  // the card's own children start with the next frame
  EXPECT_EQ(card.currentFrame(), 13);
  EXPECT_EQ(text("shouhin"), "Ramen ");
  EXPECT_EQ(text("kataban"), "3/20");
  EXPECT_FALSE(card.child("get")->visible());
  EXPECT_FALSE(card.child("hatena")->visible());
  tap("vorn.footer.takara.f_takara.btn_LLL");
  EXPECT_EQ(text("shouhin"), "???");
  EXPECT_EQ(text("level_hyouzi"), "LEVEL 2");
  EXPECT_TRUE(card.child("hatena")->visible());
  EXPECT_EQ(card.currentFrame(), 12);
  tap("vorn.footer.takara.f_takara.btn_LLL");
  tap("vorn.footer.takara.f_takara.btn_LLL");
  EXPECT_EQ(text("kataban"), "20/20");
  tap("vorn.footer.takara.f_takara.btn_RRR");
  EXPECT_EQ(text("kataban"), "1/20");
  tap("vorn.footer.takara.btn_toziru");
  EXPECT_EQ(labelOf("vorn.footer.takara"), "on");
}

TEST_F(Humbray, TheAlbumOfTwentyOneAndJapaneseNames) {
  storeBeforeStart("takara1", true);
  storeBeforeStart("takara_i", 1);
  storeBeforeStart("lv21_kaihou", true);
  app::configure({.seed = 1, .dataDir = dir.string(), .lang = "ja"});
  enter();
  tap("vorn.footer.takara.btn_takara");
  auto text = [&](const char* field) {
    return dynamic_cast<TextField&>(at(std::string("vorn.footer.takara.f_takara.") + field)).text();
  };
  EXPECT_EQ(text("shouhin"), "ガラクタ");
  EXPECT_EQ(text("kataban"), "1/21");
  tap("vorn.footer.takara.f_takara.btn_LLL");
  EXPECT_EQ(text("kataban"), "21/21");
}

TEST_F(Humbray, TheRecordPanelShowsRatesAndBars) {
  const long long maru[4] = {8, 0, 2, 2}, batsu[4] = {4, 0, 2, 1};
  for (int n = 1; n <= 4; ++n) {
    storeBeforeStart("maru" + std::to_string(n), maru[n - 1]);
    storeBeforeStart("batsu" + std::to_string(n), batsu[n - 1]);
  }
  Value::List games(21, Value(0));
  games[0] = Value(3);
  games[2] = Value(1);
  storeBeforeStart("takara_array", Value(games));
  HumbrayContainer& g = enter();
  tap("vorn.footer.data_f.btn_takara");
  auto text = [&](const std::string& field) {
    return dynamic_cast<TextField&>(at("vorn.footer.data_f." + field)).text();
  };
  EXPECT_EQ(text("soukei1"), "8/12");
  EXPECT_EQ(text("ritsu1"), "66.6%");
  EXPECT_EQ(text("soukei2"), "0/0");
  EXPECT_EQ(text("ritsu3"), "50.0%");
  EXPECT_EQ(text("soukei4"), "2/3");
  EXPECT_EQ(text("ritsu4"), "66.6%");
  EXPECT_EQ(text("batsu_all"), "4");
  auto width = [&](const std::string& bar) { return at("vorn.footer.data_f." + bar).bounds().w; };
  EXPECT_DOUBLE_EQ(width("batsu_g1"), 160);
  EXPECT_FALSE(at("vorn.footer.data_f.batsu_g2").visible());
  EXPECT_DOUBLE_EQ(width("batsu_g3"), 80);
  EXPECT_DOUBLE_EQ(width("batsu_g4"), 40);
  EXPECT_EQ(text("takara_all"), "3");
  EXPECT_DOUBLE_EQ(width("takara_g1"), 160);
  EXPECT_FALSE(at("vorn.footer.data_f.takara_g2").visible());
  EXPECT_NEAR(width("takara_g3"), 160.0 / 3, 1e-9);
  // Sorted in a copy: the game's own counts stay in level order.
  EXPECT_EQ(g.local_takara_array[0], 3);
  EXPECT_EQ(g.local_takara_array[2], 1);
  // Opened again, the panel shows the counts of that moment.
  tap("vorn.footer.data_f.btn_toziru");
  g.local_batsu[1] = 8;
  tap("vorn.footer.data_f.btn_takara");
  EXPECT_EQ(text("batsu_all"), "8");
  EXPECT_DOUBLE_EQ(width("batsu_g1"), 80);
  EXPECT_DOUBLE_EQ(width("batsu_g2"), 160);
}

TEST_F(Humbray, WhatEarlierRunsLeftInTheStore) {
  // A short award list is padded; counts that are no whole numbers read as 0.
  storeBeforeStart("takara_array", Value(Value::List{Value(2), Value(1)}));
  storeBeforeStart("b_score", -4);
  storeBeforeStart("maru1", 2.5);
  storeBeforeStart("batsu2", "7");
  HumbrayContainer& g = enter();
  EXPECT_EQ(g.local_takara_array.size(), 21u);
  EXPECT_EQ(g.b_score, 0);
  EXPECT_EQ(g.local_maru[0], 0);
  EXPECT_EQ(g.local_batsu[1], 0);
  // The stored list is kept as it is until a game over counts one more.
  EXPECT_EQ(stored("takara_array").asList().size(), 2u);
  tap("vorn.btn_start");
  runUntil([&] { return g.currentLabel() == "game"; });
  quiet(g);
  g.heart = 1;
  g.miss("1");
  runUntil([&] { return at("vorn.boad").currentFrame() >= 32; });
  Value counts = stored("takara_array");
  ASSERT_EQ(counts.asList().size(), 21u);
  EXPECT_TRUE(counts.asList()[0].same(Value(3)));
  EXPECT_TRUE(counts.asList()[1].same(Value(1)));
}

TEST_F(Humbray, AnAwardListThatIsNoListIsWrittenAfresh) {
  storeBeforeStart("takara_array", "broken");
  HumbrayContainer& g = enter();
  EXPECT_EQ(g.local_takara_array, std::vector<long long>(21, 0));
  EXPECT_EQ(stored("takara_array").asList().size(), 21u);
}

TEST_F(Humbray, TheEmptyFieldForcesASpawnOnTheEleventhFrame) {
  HumbrayContainer& g = enter();
  // Every spawner's own chance off: only the timer can make one spawn.
  for (const char* kind : humbray::kKinds) {
    auto& s = dynamic_cast<HumbrayObstacle&>(at(std::string("vorn.") + kind + "_org"));
    s.k = s.k_org = 1000000000;
  }
  at("vorn.scpt_zero").gotoAndStop("off");
  at("vorn.scpt_zero").gotoAndStop("on");
  const long long before = g.shougai_i_now;
  ticks(11);
  EXPECT_EQ(g.shougai_i_now, before);
  ticks(1);
  EXPECT_EQ(g.shougai_i_now, before + 1);
  EXPECT_EQ(labelOf("vorn.scpt_zero"), "off");
}

// The same seed and script give the same trace, byte for byte.
TEST_F(Humbray, ASeededRunIsReproducible) {
  const std::string script =
      "tap vorn.btn_humbray\nuntil vorn label title\ntick 100\ntap vorn.btn_start\n"
      "until vorn label game\ntick 30\npress vorn.btn_wom\ntick 9\npress vorn.btn_tama\n"
      "until vorn.boad label tenmetsu\n";
  auto run = [&] {
    std::filesystem::remove_all(dir);
    app::configure({.seed = 42, .dataDir = dir.string(), .lang = "en"});
    std::istringstream in(script);
    std::ostringstream out, err;
    player::Player p({app::start, app::quit, nullptr, nullptr}, out, err);
    EXPECT_EQ(p.run(in), 0) << err.str();
    app::quit();
    return out.str();
  };
  const std::string first = run();
  EXPECT_NE(first.find("se vorn.s_se hakushu"), std::string::npos);
  EXPECT_EQ(run(), first);
}

}  // namespace

namespace {

// Where things stand decides every hit: each figure is at least one step of
// its lane wide and never reaches left of the judge line, a jump lifts the
// figure clear of its obstacle on every airborne frame, and a sunk mole can
// never trip `tama`.
TEST_F(Humbray, TheFiguresFitTheLanesTheyAreJudgedIn) {
  HumbrayContainer& g = startGame();
  struct Body {
    const char* who;
    double step;            // the lane's speed
    int airFirst, airLast;  // the frames of the action
    double clearance;       // how far above the ground its obstacle's point lies
    int zuteFirst, zuteLast;
  } bodies[] = {{"wom", 10, 2, 17, 12, 19, 22},
                {"coco", 15, 2, 9, 3, 11, 14},
                {"mam", 9, 2, 5, 0, 7, 15}};
  for (const Body& b : bodies) {
    SCOPED_TRACE(b.who);
    Clip& wrapper = *g.child(b.who);
    Clip& body = *g.body(b.who);
    const double ground = wrapper.y();
    auto check = [&](int frame, bool airborne) {
      body.gotoAndStop(frame);
      const Rect box = wrapper.bounds();
      EXPECT_GE(box.w, b.step) << "frame " << frame;
      EXPECT_GE(box.x, g.hantei_x) << "frame " << frame;
      if (airborne && b.clearance > 0) {
        EXPECT_LT(box.y + box.h, ground - b.clearance) << "frame " << frame;
      }
    };
    check(1, false);
    for (int f = b.airFirst; f <= b.airLast; ++f) check(f, true);
    for (int f = b.zuteFirst; f <= b.zuteLast; ++f) check(f, false);
  }
  // The mole's hit area: raised, at least a step of the lane wide; sunk,
  // below tama's point at the ground line.
  HumbrayObstacle& mole = place(g, "mogura", 90);
  Clip& area = *mole.find("lift.hhh");
  const Point tama = g.child("tama")->localToStage({0, 0});
  area.gotoAndStop("down");
  EXPECT_FALSE(area.bounds().contains(tama));
  area.gotoAndStop("up");
  EXPECT_TRUE(area.bounds().contains(tama));
  EXPECT_GE(area.bounds().w, 7);
  // The judge line lies left of tama's point by more than half the raised
  // area: a mole past it can no longer hit.
  EXPECT_LT(g.hantei_x + area.bounds().w / 2, tama.x);
  EXPECT_GT(g.mogura_hantei_x, tama.x);
  // The spawners stand right of the field.
  for (const char* kind : humbray::kKinds) EXPECT_GE(g.spawnX(kind), 480) << kind;
}

}  // namespace

namespace {

// A store that counts a treasure but holds none of takara1 … takara21: the
// album opens on treasure 1, shown as not won.
TEST_F(Humbray, AnAlbumWithNoTreasureStoredStartsOnTheFirst) {
  storeBeforeStart("takara_i", 1);
  enter();
  tap("vorn.footer.takara.btn_takara");
  Clip& card = at("vorn.footer.takara.f_takara");
  EXPECT_EQ(card.currentFrame(), 11);
  EXPECT_EQ(dynamic_cast<TextField&>(at("vorn.footer.takara.f_takara.shouhin")).text(), "???");
  EXPECT_TRUE(card.child("hatena")->visible());
}

}  // namespace
