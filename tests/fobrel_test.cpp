// FOBREL in process: what a scenario trace cannot show directly (the jet's
// loop phase and its shadow, the game flags after a retry, the blink
// windows, the banner's letters, the jet puffs, the depth swap of the
// scissors).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/app_root.h"
#include "games/fobrel/fobrel_blink_timer.h"
#include "games/fobrel/fobrel_container.h"
#include "games/fobrel/fobrel_item3_loop.h"
#include "runtime/library.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "runtime/trace.h"
#include "tests/support/app_fixture.h"

namespace yt {
namespace {

using fobrel::FobrelContainer;

TEST(FobrelLoopPhase, LevelThreeContinuesTheSamePlace) {
  EXPECT_EQ(fobrel::level3Frame(1), 70);
  EXPECT_EQ(fobrel::level3Frame(31), 100);
  EXPECT_EQ(fobrel::level3Frame(69), 138);
}

TEST(FobrelLoopPhase, LevelFourLaysSixtyNineFramesOntoSixty) {
  struct Case {
    int f, expected;
  } cases[] = {{70, 140},
               {71, 141},
               {93, 160},
               {100, 167},
               {138, 200},
               {139, 200},
               // Outside the level 3 loop the arithmetic stays signed.
               {69, 140},
               {10, 88},
               {1, 80}};
  for (const Case& c : cases) {
    EXPECT_EQ(fobrel::level4Frame(c.f, fobrel::kLoopLv3, fobrel::kLoopLv4), c.expected)
        << "f = " << c.f;
  }
}

class FobrelGame : public test::AppFixture {
 protected:
  FobrelGame() : AppFixture("yt_fobrel_test") {}
  void SetUp() override {
    AppFixture::SetUp();
    app::AppRoot::get()->gotoAndStop("fobrel");
  }

  FobrelContainer* game() const {
    auto* root = app::AppRoot::get();
    return root ? dynamic_cast<FobrelContainer*>(root->vorn()) : nullptr;
  }
  int frameOf(const std::string& path) const {
    Clip* c = at(path);
    return c ? c->currentFrame() : -1;
  }
  // Waits until panel n listens, then taps it.
  void place(int n) {
    const std::string panel = "vorn.panel.p" + std::to_string(n);
    ASSERT_TRUE(tickUntil([&] { return labelOf(panel) == "on_stay"; })) << panel;
    tap(panel + ".p_btn");
  }
  // Waits until the turn just started has ended (the placing flag is down).
  void finishTurn() {
    tick();
    ASSERT_TRUE(tickUntil([&] { return game() && game()->vorn_chu == 0; }));
  }
};

// Item 3 and its shadow start every stage on the same frame and stop
// together at 71, 87 and 103 (the shadow's entry stops at 15); their inner
// loops show the same frame on every tick of the game.
TEST_F(FobrelGame, JetAndShadowStayInStep) {
  const int order[] = {3, 1, 2, 4, 5, 6};
  const int item3At[] = {22, 71, 87, 103};
  const int shadowAt[] = {15, 71, 87, 103};
  bool inPhase = true;
  for (int turn = 0; turn < 6; ++turn) {
    place(order[turn]);
    tick();
    ASSERT_TRUE(tickUntil([&] {
      if (frameOf("vorn.all.p3.p") != frameOf("vorn.all.p3_kage.p")) inPhase = false;
      return game()->vorn_chu == 0;
    }));
    if (turn < 4) {
      EXPECT_EQ(frameOf("vorn.all.p3"), item3At[turn]) << "turn " << turn + 1;
      EXPECT_EQ(frameOf("vorn.all.p3_kage"), shadowAt[turn]) << "turn " << turn + 1;
    }
    if (turn == 2) {
      EXPECT_GE(frameOf("vorn.all.p3.p"), fobrel::kLoopLv3);
    }
    if (turn == 3) {
      EXPECT_GE(frameOf("vorn.all.p3.p"), fobrel::kLoopLv4);
    }
  }
  EXPECT_TRUE(inPhase);
  // Exhausted: it passes at 105, back to 104; the shadow rests at 103.
  EXPECT_EQ(frameOf("vorn.all.p3"), 104);
  EXPECT_EQ(frameOf("vorn.all.p3_kage"), 103);
}

// After a retry in the middle of a game every flag holds its reset value:
// baby_ok is 1 again although the attack lowered it; jet_X and jet_Y keep
// theirs.
TEST_F(FobrelGame, RetryResetsTheGameFlags) {
  for (int n : {2, 4, 3, 6}) {
    place(n);
    if (n != 6) finishTurn();
  }
  ASSERT_TRUE(tickUntil([&] { return labelOf("vorn.all.p6") == "attack"; }));
  FobrelContainer* g = game();
  EXPECT_EQ(g->flag("baby_ok"), 0);
  EXPECT_EQ(g->flag("enchu_lv"), 1);
  g->set("jet_X", 123.5);
  g->set("jet_Y", 45.0);
  tap("vorn.footer.retry.retry_btn");

  g = game();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->flag("enchu_lv"), 0);
  EXPECT_EQ(g->flag("enchu_fall"), 0);
  EXPECT_EQ(g->flag("karamaru"), 0);
  EXPECT_EQ(g->flag("baby_ok"), 1);
  EXPECT_EQ(g->flag("baby_born"), 0);
  EXPECT_EQ(g->flag("baby_gattai"), 0);
  EXPECT_EQ(g->flag("baby_bokan"), 0);
  EXPECT_EQ(g->get("jet_X").toNumber(), 123.5);
  EXPECT_EQ(g->get("jet_Y").toNumber(), 45.0);
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(g->level(i), Value(1)) << "m" << i;
    EXPECT_TRUE(g->available(i)) << "ppp" << i;
  }
  EXPECT_TRUE(g->junban.empty());
  EXPECT_EQ(g->panel_zumi_i, 0);
  EXPECT_EQ(g->max_i, 0);
  EXPECT_EQ(g->t_max_i, 0);
  EXPECT_EQ(g->lvl_count, 0);
  EXPECT_EQ(g->vorn_chu, 0);
  // The new scene's items rest at "stay".
  tick();
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(labelOf("vorn.all.p" + std::to_string(i)), "stay");
}

// A window that has shrunk to 1 blinks on the next frame of listening; the
// window then starts again at kkk_org. A window of w blinks at the latest on
// its (w - 1)th frame.
TEST_F(FobrelGame, BlinkWindows) {
  ASSERT_TRUE(tickUntil([&] { return at("vorn.all.p5.eye") != nullptr; }));
  tick();
  auto* eye = dynamic_cast<fobrel::BlinkTimer*>(at("vorn.all.p5.eye"));
  ASSERT_NE(eye, nullptr);
  EXPECT_EQ(eye->kkk_org, 200);
  EXPECT_LE(eye->kkk, 400);
  ASSERT_TRUE(eye->listening());

  eye->kkk = 2;
  tick();
  EXPECT_EQ(eye->currentLabel(), "mabataki2");
  EXPECT_EQ(eye->kkk, 200);
  EXPECT_FALSE(eye->listening());

  // Back at "stay" it listens again; a window of 6 blinks within 5 frames.
  ASSERT_TRUE(tickUntil([&] { return eye->listening(); }, 40));
  eye->kkk = 6;
  int frames = 0;
  while (eye->listening() && frames < 10) {
    tick();
    ++frames;
  }
  EXPECT_LE(frames, 5);
  EXPECT_EQ(eye->currentLabel(), "mabataki2");
}

// The banner's letters: each shows its character of "CONGRATULATIONS!";
// letters 12 to 15 settle and wave together with their copies k12 to k15.
TEST_F(FobrelGame, BannerLettersSettleAndWaveWithTheirCopies) {
  ASSERT_TRUE(tickUntil([&] { return at("vorn.all") != nullptr; }));
  tick();
  ClipPtr banner = createClip("FOBREL_CONG_BANNER");
  banner->setName("CONGm");
  at("vorn.all")->addChild(banner);
  tick();
  auto textOf = [&](const std::string& slot) {
    auto* t = dynamic_cast<TextField*>(at("vorn.all.CONGm." + slot + ".p.t.c"));
    return t ? t->text() : std::string("<none>");
  };
  EXPECT_EQ(textOf("c0"), "C");
  EXPECT_EQ(textOf("c5"), "A");
  EXPECT_EQ(textOf("c12"), "O");
  EXPECT_EQ(textOf("k13"), "N");
  EXPECT_EQ(textOf("c15"), "!");

  bool together = true;
  for (int f = banner->currentFrame(); f < 140; ++f) {
    tick();
    for (int i = 12; i < 16; ++i) {
      const std::string n = std::to_string(i);
      if (frameOf("vorn.all.CONGm.c" + n + ".p") != frameOf("vorn.all.CONGm.k" + n + ".p"))
        together = false;
    }
  }
  EXPECT_TRUE(together);
  for (const char* slot : {"c0", "c11", "c12", "k12", "c15", "k15"}) {
    EXPECT_EQ(labelOf(std::string("vorn.all.CONGm.") + slot + ".p"), "pyon2") << slot;
  }
}

// A puff stands at (jet_X, jet_Y) stretched to twice its height, and removes
// itself at its frame 15.
TEST_F(FobrelGame, JetPuffStandsAtTheJetAndRemovesItself) {
  ASSERT_TRUE(tickUntil([&] { return at("vorn.all") != nullptr; }));
  tick();
  FobrelContainer* g = game();
  Clip* scene = at("vorn.all");
  g->set("jet_X", 300.0);
  g->set("jet_Y", 90.0);
  const size_t before = scene->children().size();
  g->dupli_jet(*scene);
  ASSERT_EQ(scene->children().size(), before + 1);
  Clip* puff = scene->children().back().get();
  EXPECT_EQ(puff->className(), "JET_KEMURI");
  tick();
  EXPECT_EQ(puff->x(), 300.0);
  EXPECT_EQ(puff->y(), 90.0);
  EXPECT_EQ(puff->scaleY(), 2.0);
  EXPECT_EQ(puff->scaleX(), 1.0);
  tick(13);
  EXPECT_EQ(scene->childIndex(*puff), static_cast<int>(before));
  tick();
  EXPECT_EQ(scene->children().size(), before);
}

// In the game, item 3's emitter puffs once its loop has reached level 3:
// each puff stands at item 3's place, topmost in the scene.
TEST_F(FobrelGame, JetEmitterPuffsAtItemThreeAboveTheScene) {
  for (int n : {3, 1, 2}) {
    place(n);
    finishTurn();
  }
  Clip* scene = at("vorn.all");
  Clip* jet = at("vorn.all.p3");
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(jet, nullptr);
  Clip* puff = nullptr;
  ASSERT_TRUE(tickUntil(
      [&] {
        Clip* top = scene->children().empty() ? nullptr : scene->children().back().get();
        if (top && top->className() == "JET_KEMURI") puff = top;
        return puff != nullptr;
      },
      200));
  tick();
  EXPECT_EQ(puff->x(), jet->x());
  EXPECT_EQ(puff->y(), jet->y());
  EXPECT_EQ(puff->scaleY(), 2.0);
  EXPECT_EQ(game()->get("jet_X").toNumber(), jet->x());
}

// Mama reaches her birth stage in the turn in which the twins' attack has
// just stopped births: she waits; the twins' "kaeru" in the next turn
// allows births again and she gives birth in that turn.
TEST_F(FobrelGame, MamaWaitsAfterTheAttackUntilTheTwinsHatch) {
  for (int n : {2, 4, 1, 3}) {
    place(n);
    finishTurn();
  }
  // Turn 4: the twins waited at their fourth stage (the roamer not yet in).
  EXPECT_EQ(frameOf("vorn.all.p2"), 55);
  place(6);
  finishTurn();
  EXPECT_EQ(labelOf("vorn.all.p6"), "attack");
  EXPECT_EQ(game()->flag("baby_ok"), 0);
  EXPECT_EQ(frameOf("vorn.all.p4"), 86) << "Mama waits at her birth stage";
  EXPECT_EQ(frameOf("vorn.all.p2.p.baby"), 1);
  place(5);
  finishTurn();
  EXPECT_EQ(labelOf("vorn.all.p2.p"), "kaeru");
  EXPECT_EQ(game()->flag("baby_born"), 1);
  EXPECT_EQ(frameOf("vorn.all.p2.p.baby"), 38) << "born, resting before the merge";
}

// While the scissors cut item 1 away, items 5 and 2 change places in the
// scene's depth order at the scissors' frame 188 and back at 212.
TEST_F(FobrelGame, ScissorsSwapTheSnipperAndTheTwinsAndBack) {
  for (int n : {5, 3}) {
    place(n);
    finishTurn();
  }
  place(1);
  auto fiveAboveTwo = [&] {
    Clip* scene = at("vorn.all");
    return scene->childIndex(*at("vorn.all.p5")) > scene->childIndex(*at("vorn.all.p2"));
  };
  const bool before = fiveAboveTwo();
  const std::string scissors = "vorn.all.p2.p.shikaku.hasami";
  ASSERT_TRUE(tickUntil([&] { return labelOf(scissors) == "pakun"; }));
  ASSERT_TRUE(tickUntil([&] { return frameOf(scissors) == 188; }));
  EXPECT_NE(fiveAboveTwo(), before);
  tick();
  EXPECT_NE(fiveAboveTwo(), before) << "the swap holds while the scissors fly";
  ASSERT_TRUE(tickUntil([&] { return frameOf(scissors) == 212; }));
  EXPECT_EQ(fiveAboveTwo(), before);
  finishTurn();
  EXPECT_EQ(labelOf("vorn.all.p1"), "non");
}

// Every one of the 720 orders plays to its verdict, each showing handing
// the turn on exactly once: in turn t the sequencer starts once and is then
// played on t times (the entry and the t - 1 earlier items), never more. The
// finale comes exactly when all six end at their caps with no burst, and no
// level ends above its cap. The games follow one another through the retry
// button.
TEST_F(FobrelGame, EveryOrderPlaysToItsVerdict) {
  std::array<int, 6> order{1, 2, 3, 4, 5, 6};
  int games = 0, finales = 0;
  do {
    SCOPED_TRACE(::testing::Message() << "order " << order[0] << order[1] << order[2] << order[3]
                                      << order[4] << order[5]);
    bool sawFinale = false;
    for (int turn = 1; turn <= 6; ++turn) {
      place(order[turn - 1]);
      int starts = 0;
      bool wasPlaying = false;
      ASSERT_TRUE(tickUntil(
          [&] {
            Clip* seq = at("vorn.all.junban");
            bool playing = seq && seq->isPlaying();
            if (playing && !wasPlaying) ++starts;
            wasPlaying = playing;
            if (labelOf("vorn.all") == "gattai") sawFinale = true;
            return game()->vorn_chu == 0;
          },
          3000))
          << "turn " << turn << " never ended";
      EXPECT_EQ(starts, 1 + turn) << "turn " << turn;
    }
    FobrelContainer* g = game();
    const bool allAtCap = g->max_i == 6;
    const bool burst = g->flag("baby_bokan") == 1;
    ASSERT_TRUE(tickUntil(
        [&] {
          if (labelOf("vorn.all") == "gattai") sawFinale = true;
          return labelOf("vorn.footer.retry") == "tenmetsu";
        },
        3000));
    EXPECT_EQ(sawFinale, allAtCap && !burst);
    for (int i = 1; i <= 6; ++i) {
      Value lv = g->level(i);
      EXPECT_TRUE(lv == Value("MAX") ||
                  (lv.isNumber() && lv.asNumber() >= 0 && lv.asNumber() < g->cap(i)))
          << "m" << i << " = " << lv.toText();
    }
    finales += sawFinale;
    ++games;
    tap("vorn.footer.retry.retry_btn");
  } while (std::next_permutation(order.begin(), order.end()));
  EXPECT_EQ(games, 720);
  // Only p2, p4, p3, p6, p5, p1 brings all six to their caps without a burst.
  EXPECT_EQ(finales, 1);
}

}  // namespace
}  // namespace yt
