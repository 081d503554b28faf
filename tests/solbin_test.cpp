// SOLBIN through its C++ API: whole games to the results, the medals and
// the store "solbin", the results clock's pacing, the album and the kids
// button, the short sounds, retries.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/app_root.h"
#include "frame/panel_tray.h"
#include "frame/turn_scene.h"
#include "games/solbin/solbin_container.h"
#include "games/solbin/solbin_params.h"
#include "games/solbin/solbin_results.h"
#include "runtime/library.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "runtime/store.h"
#include "tests/support/solbin_fixture.h"

namespace yt {
namespace {

using solbin::SolbinContainer;

// The children who come when a game is played through without touching levels or flags. There are
// thirteen, hence the 13 in the counts below.
const std::set<int> kResetChildren = {3, 20, 31, 36, 63, 64, 67, 84, 105, 116, 126, 127, 139};

using Solbin = test::SolbinFixture;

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
  // Anything but a whole number from 0 up reads as 0. Even true gives 0 and not 1, so the loose
  // comparison used for scene flags does not apply to this count.
  const Case cases[] = {{Value(37), 37}, {Value("abc"), 0}, {Value(-3), 0},
                        {Value(2.5), 0}, {Value(true), 0},  {Value::null(), 0}};
  for (const Case& c : cases) {
    // The count is taken over when the game is shown, so the store is written before show() and
    // the game asked only after it.
    store().set("kids_i", c.stored);
    store().flush();
    show();
    EXPECT_EQ(game().local_kids_i, c.expected) << c.stored.toText();
  }
}

TEST_F(Solbin, WholeGameSoundsNoVerdictAndRecordsEachNewChildOnce) {
  playGame();
  EXPECT_GE(count("se vorn.s_se nyoro_stop"), 6) << "one per end of turn, besides the areas' own";
  EXPECT_EQ(labelOf("vorn.footer.kids"), "off") << "the last press leaves it off";
  ASSERT_TRUE(tickUntil([&] { return resultsOver(); }));
  EXPECT_EQ(count("se vorn.s_se braboo"), 0) << "no verdict, no cheer without six MAX";
  EXPECT_EQ(count("se vorn.s_se boo"), 0);
  EXPECT_EQ(count("se vorn.s_se p_ok"), 6 + 5 + 6) << "reveal, five turn ends, roll-call";
  EXPECT_TRUE(game().game_owari);
  EXPECT_EQ(labelOf("vorn.footer.kids"), "tenmetsu");
  std::set<int> found;
  // A medal's name is "k" and its child's number, so dropping one character turns k105 into 105.
  // The set would swallow a repeated name, which is why the sizes are compared as well.
  for (const std::string& key : medalNames()) found.insert(std::stoi(key.substr(1)));
  EXPECT_EQ(found, kResetChildren);
  EXPECT_EQ(medalNames().size(), kResetChildren.size()) << "each new child once";
  EXPECT_EQ(store().get("kids_i"), Value(13));
  EXPECT_EQ(game().local_kids_i, 13);
  for (int n : kResetChildren) EXPECT_EQ(store().get("k" + std::to_string(n)), Value(true)) << n;
  // A child who did not come leaves no key at all, not a key holding false.
  EXPECT_TRUE(store().get("k5").isAbsent());
  for (int prop : {1, 2, 11})
    EXPECT_EQ(labelOf("vorn.all.kids.prop" + std::to_string(prop)), "on") << prop;
  EXPECT_EQ(labelOf("vorn.all.kids.prop3"), "non");
  EXPECT_EQ(labelOf("vorn.all.kids.k5"), "non");
  EXPECT_EQ(labelOf("vorn.all.kids.k3"), "on");
}

TEST_F(Solbin, SecondGameFindsNobodyNew) {
  playGame();
  ASSERT_TRUE(tickUntil([&] { return resultsOver(); }));
  tap("vorn.footer.retry.retry_btn");
  // The first game logged medal sounds of its own, so only events from here on are counted at the
  // end.
  const size_t from = events.size();
  playGame();
  ASSERT_TRUE(tickUntil([&] { return resultsOver(); }));
  // The first game's thirteen names are gone from the queue, and the returning children find their
  // keys in the store and do not join it.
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
    game().setLevel(4, 0);  // the digger has ended: nothing raises it now
  });
  ASSERT_TRUE(tickUntil([&] { return game().game_owari; }));
  EXPECT_EQ(textOf("vorn.panel.p1.lvl_txt"), "Lvl.MAX");
  EXPECT_EQ(textOf("vorn.panel.p2.lvl_txt"), "Lvl.MAX");
  EXPECT_EQ(textOf("vorn.panel.p3.lvl_txt"), "Lvl.3");
  EXPECT_EQ(textOf("vorn.panel.p4.lvl_txt"), "Lvl.0");
  // Only panels 1 and 2 reach their caps. 3 and 4 are set below theirs, and 5 and 6 stay where
  // play left them, short of MAX.
  EXPECT_EQ(game().t_max_i, 2);
  EXPECT_EQ(game().get("m1"), Value(5)) << "nothing clips a level";
}

TEST_F(Solbin, SixMaxCheerBeforeTheResults) {
  playGame([&] {
    // Odd levels go one above the cap and even ones exactly to it: level 1 with cap 4 becomes 5,
    // level 2 with cap 9 stays at 9. Both kinds have to count for the cheer to come.
    for (int i = 1; i <= 6; ++i) game().setLevel(i, game().cap(i) + (i % 2));
  });
  ASSERT_TRUE(tickUntil([&] { return count("se vorn.s_se braboo") == 1; }, 400));
  EXPECT_EQ(game().t_max_i, 6);
  EXPECT_TRUE(at("vorn.maku.cong")->visible());
  EXPECT_EQ(labelOf("vorn.maku.tokei"), "stay") << "the clock waits for the cheer";
  // The cheer sounds on its frame 11 and plays the tray on at frame 43, so 60 ticks leave room for
  // the 32 frames between and for the clock to start.
  ASSERT_TRUE(tickUntil([&] { return labelOf("vorn.maku.tokei") != "stay"; }, 60));
  ASSERT_TRUE(tickUntil([&] { return resultsOver(); }));
  EXPECT_EQ(labelOf("vorn.maku.cong"), "stay");
  EXPECT_EQ(count("se vorn.s_se braboo"), 1);
}

TEST_F(Solbin, RetryMidTurnStartsAFreshGame) {
  waitDealt();
  playTurn(2);
  // One value of the game and one of the visit are changed by hand, to see which of them the retry
  // puts back.
  game().set("tou_ok", true);
  game().now_page = 3;
  // Starts a turn, which puts the kids button off; the three ticks below leave that turn
  // unfinished when retry is tapped.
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
  // A whole game must still run to its results, so nothing of the broken turn may block the new
  // one.
  playGame();
  ASSERT_TRUE(tickUntil([&] { return resultsOver(); }));
}

TEST_F(Solbin, BlinkingKidsButtonKeepsBlinkingThroughARetry) {
  playGame();
  ASSERT_TRUE(tickUntil([&] { return resultsOver(); }));
  // Needed for the test to mean anything: the button blinks only because the game found new
  // children. Opening the album ends the blinking; a retry alone must not.
  ASSERT_EQ(labelOf("vorn.footer.kids"), "tenmetsu");
  tap("vorn.footer.retry.retry_btn");
  tick();
  EXPECT_EQ(labelOf("vorn.footer.kids"), "tenmetsu");
}

}  // namespace
}  // namespace yt

namespace yt {
namespace {

// The results clock presenting a queue of `n` new medals made in process
// (no single order of play finds them all): the frames, counted from the
// first start, at which each medal starts, and the frame the clock ends.
struct Pacing {
  // One entry per medal in queue order, counted from the first start, so the earliest is 0; -1
  // marks a medal that never started.
  std::vector<int> starts;
  // Stays -1 if the clock is not seen back at "stay" within the 400 frames watched.
  int end = -1;
};

class SolbinResults : public Solbin {
 protected:
  // Puts n medals into the live scene, lets one tick queue them, then starts the clock by hand and
  // samples clock and medals once a frame. The medals take the names k1 to kn, which are also
  // their store keys, so a second call in one test would queue nothing. n must be at least 1: with
  // no medal there is no first start, and the loop runs out.
  Pacing present(int n) {
    SolbinContainer& g = game();
    auto holder = std::make_shared<Clip>();
    holder->setName("queue");
    g.all()->addChild(holder);
    std::vector<ClipPtr> medals;
    for (int i = 1; i <= n; ++i) {
      ClipPtr m = createClip("SOLBIN_KID_MEDAL");
      // Named before the tick below, because the medal's first frame uses its name as the key to
      // look up and record.
      m->setName("k" + std::to_string(i));
      holder->addChild(m);
      medals.push_back(m);
    }
    tick();
    EXPECT_EQ(static_cast<int>(g.kids_medal_array.size()), n) << "each new medal queues itself";
    g.kids_array.clear();  // only the queued medals
    // A reference has to bind to some clip, so the holder stands in when the path finds no clock.
    Clip& clock = at("vorn.maku.tokei") ? *at("vorn.maku.tokei") : *holder;
    clock.gotoAndPlay("on");
    Pacing p;
    std::vector<int> startedAt(static_cast<size_t>(n), -1);
    int first = -1;
    for (int t = 0; t < 400; ++t) {
      // State is read before the tick, and a medal's first frame away from "stay" is noted once;
      // later frames leave the entry alone.
      for (int i = 0; i < n; ++i) {
        if (startedAt[static_cast<size_t>(i)] < 0 &&
            medals[static_cast<size_t>(i)]->currentLabel() != "stay") {
          startedAt[static_cast<size_t>(i)] = t;
          if (first < 0) first = t;
        }
      }
      // Asked only after a medal has started, so a clock still resting on "stay" is not taken for
      // one that has finished.
      if (first >= 0 && clock.currentLabel() == "stay") {
        p.end = t - first;
        break;
      }
      tick();
    }
    // Subtracting the first start removes the clock's own lead-in, so the tests compare only the
    // gaps.
    for (int s : startedAt) p.starts.push_back(s < 0 ? -1 : s - first);
    return p;
  }
};

TEST_F(SolbinResults, MedalsStartFasterWhileManyWait) {
  // With six queued, at most five wait after any start, and for five or fewer the gap is 5 frames.
  EXPECT_EQ(present(6).starts, (std::vector<int>{0, 5, 10, 15, 20, 25}));
}

TEST_F(SolbinResults, SevenMedalsStartFourThenFiveFramesApart) {
  // Six wait after the first start, which shortens that one gap to 4. From then on five or fewer
  // wait, so the starts go on 4, 9, 14 and so forth.
  EXPECT_EQ(present(7).starts, (std::vector<int>{0, 4, 9, 14, 19, 24, 29}));
}

TEST_F(SolbinResults, GapsAtTheBoundsOfThePacing) {
  // 22 medals: after the first start 21 wait (1 frame), then 20 (2 frames),
  // then 16 (2), 15 (3).
  const Pacing p = present(22);
  ASSERT_EQ(p.starts.size(), 22u);
  EXPECT_EQ(p.starts[1] - p.starts[0], 1);
  EXPECT_EQ(p.starts[2] - p.starts[1], 2);
  // After starts[i], 21 - i medals still wait, so this gap is the one with 15 waiting.
  EXPECT_EQ(p.starts[7] - p.starts[6], 3) << "15 waiting";
}

TEST_F(SolbinResults, SixtyNineMedalsTake118FramesAndTheClock123) {
  const Pacing p = present(69);
  ASSERT_EQ(p.starts.size(), 69u);
  // The 68 gaps add up so: 48 of one frame while 21 or more wait, then five each of 2, 3, 4 and 5
  // frames as the queue runs down, 48 + 10 + 15 + 20 + 25 = 118.
  EXPECT_EQ(p.starts.back(), 118);
  // The clock runs 5 frames past the last start, just as it does for a single medal.
  EXPECT_EQ(p.end, 123);
  EXPECT_EQ(labelOf("vorn.footer.kids"), "tenmetsu");
  EXPECT_EQ(labelOf("vorn.footer.retry"), "tenmetsu");
  // Medals are counted when they queue, each adding one to the stored number.
  EXPECT_EQ(store().get("kids_i"), Value(69));
}

TEST_F(SolbinResults, OneNewMedalEndsTheClockFiveFramesLater) {
  const Pacing p = present(1);
  EXPECT_EQ(p.starts, (std::vector<int>{0}));
  EXPECT_EQ(p.end, 5);
  EXPECT_EQ(labelOf("vorn.footer.kids"), "tenmetsu");
}

TEST_F(SolbinResults, AMedalRunsItsWholePresentationOnce) {
  // Taken before present(), since the medal's sounds may begin while that is still running.
  const size_t from = events.size();
  present(1);
  // present() returns when the clock ends, not when the medal does, so the medal's return to
  // "stay" is awaited separately.
  ASSERT_TRUE(tickUntil([&] { return at("vorn.all.queue.k1")->currentLabel() == "stay"; }, 200));
  EXPECT_EQ(count("se vorn.s_se medal_kurukuru", from), 1);
  EXPECT_EQ(count("se vorn.s_se p_over", from), 1);
  EXPECT_EQ(count("se vorn.s_poko poko_medal0", from), 1);
  EXPECT_EQ(game().kids_medal_array.size(), 1u)
      << "back at frame 1 it finds its key and queues nothing";
  EXPECT_EQ(game().local_kids_i, 1);
}

TEST_F(SolbinResults, ASecondMedalOfTheSameNameNeitherQueuesNorCounts) {
  present(1);
  ClipPtr again = createClip("SOLBIN_KID_MEDAL");
  again->setName("k1");
  // Placed directly in all(), not in the queue's holder: the path differs, and the clip's own name
  // alone decides that it is already known.
  game().all()->addChild(again);
  tick();
  EXPECT_EQ(game().kids_medal_array.size(), 1u);
  EXPECT_EQ(store().get("kids_i"), Value(1));
}

TEST_F(SolbinResults, CountSaturates) {
  // One more would overflow a signed int, which C++ leaves undefined. k9 has no key yet, so it is
  // a medal that would otherwise be counted.
  game().local_kids_i = std::numeric_limits<int>::max();
  ClipPtr m = createClip("SOLBIN_KID_MEDAL");
  m->setName("k9");
  game().all()->addChild(m);
  tick();
  EXPECT_EQ(game().local_kids_i, std::numeric_limits<int>::max());
}

TEST_F(SolbinResults, CheerPlaysBraabooThenTheTrayAndHidesAtTheJudging) {
  Clip& cong = *at("vorn.maku.cong");
  EXPECT_EQ(cong.currentLabel(), "stay");
  EXPECT_FALSE(cong.visible());
  waitDealt();
  // The tray is halted by hand so that, when it is found playing later, only the cheer can have
  // set it going.
  game().panel()->stop();
  const size_t from = events.size();
  cong.gotoAndPlay("on");
  // "on" is frame 3, so seven ticks reach frame 10 and the eighth frame 11. Another 31 lead to 42,
  // one short of the frame that plays the tray on.
  tick(7);
  EXPECT_EQ(count("se vorn.s_se braboo", from), 0);
  tick();
  EXPECT_EQ(count("se vorn.s_se braboo", from), 1) << "on frame 11";
  tick(31);
  EXPECT_FALSE(game().panel()->isPlaying());
  tick();
  EXPECT_TRUE(game().panel()->isPlaying()) << "frame 43 plays the tray on";
  EXPECT_TRUE(cong.visible());
  // Halted again, so that the clock started by hand on the next line is what puts the cheer away.
  game().panel()->stop();
  at("vorn.maku.tokei")->gotoAndPlay("on");
  ASSERT_TRUE(tickUntil([&] { return cong.currentLabel() == "stay"; }, 30));
  EXPECT_FALSE(cong.visible());
}

// --- album, kids button ------------------------------------------------------

TEST_F(Solbin, AlbumOpenedDuringTheDealKeepsRetryOffAndTakesNoPanelTap) {
  // Tapped with no waitDealt() first, so the album opens while the tray is still dealing.
  tap("vorn.footer.kids.kids_btn");
  EXPECT_EQ(labelOf("vorn.Album"), "p1");
  EXPECT_EQ(labelOf("vorn.footer.kids"), "oshikomi");
  EXPECT_EQ(textOf("vorn.Album.t_kids_i"), "0/150");
  EXPECT_FALSE(at("vorn.all")->visible());
  EXPECT_FALSE(at("vorn.Album.complete")->visible());
  tick(200);  // the tray ends its deal meanwhile
  EXPECT_EQ(labelOf("vorn.panel.p1"), "on_stay");
  // The end of the deal would normally light retry. With the album open neither lit label may
  // show; closing it below brings "on".
  EXPECT_NE(labelOf("vorn.footer.retry"), "on");
  EXPECT_NE(labelOf("vorn.footer.retry"), "tenmetsu");
  tap("vorn.panel.p1.p_btn");
  // A turn under way keeps vorn_chu away from 0, so 0 here means the tap started none.
  EXPECT_EQ(game().vorn_chu, 0) << "the album covers the tray";
  tap("vorn.footer.kids.kids_off_btn");
  EXPECT_EQ(labelOf("vorn.Album"), "stay");
  EXPECT_EQ(labelOf("vorn.footer.kids"), "on");
  EXPECT_EQ(labelOf("vorn.footer.retry"), "on") << "the game runs";
  EXPECT_TRUE(at("vorn.all")->visible());
  // The same panel that ignored the tap under the album now takes its turn.
  playTurn(1);
}

TEST_F(Solbin, AlbumPagesWrapAndTheAlbumReopensAtThePageSeen) {
  waitDealt();
  tap("vorn.footer.kids.kids_btn");
  // One step back from page 1 wraps round to page 5.
  tap("vorn.Album.btn_LLL");
  EXPECT_EQ(labelOf("vorn.Album"), "p5");
  EXPECT_EQ(game().now_page, 5);
  // Only the shown page's places exist: k150 belongs to page 5, and k1 left with page 1.
  EXPECT_NE(at("vorn.Album.k150"), nullptr);
  EXPECT_EQ(at("vorn.Album.k1"), nullptr);
  tap("vorn.Album.btn_RRR");
  EXPECT_EQ(labelOf("vorn.Album"), "p1");
  // Moves on to page 3, neither the first nor the last page, so reopening there cannot be mistaken
  // for a starting value.
  tap("vorn.Album.btn_RRR");
  tap("vorn.Album.btn_RRR");
  EXPECT_EQ(labelOf("vorn.Album"), "p3");
  tap("vorn.Album.btn_close");
  EXPECT_EQ(labelOf("vorn.Album"), "stay");
  EXPECT_EQ(labelOf("vorn.footer.kids"), "on");
  tap("vorn.footer.kids.kids_btn");
  EXPECT_EQ(labelOf("vorn.Album"), "p3");
}

TEST_F(Solbin, AlbumAfterAGameShowsTheNewCountAndLeavesRetryBlinking) {
  playGame();
  ASSERT_TRUE(tickUntil([&] { return resultsOver(); }));
  tap("vorn.footer.kids.kids_btn");
  EXPECT_EQ(labelOf("vorn.footer.retry"), "off_stay");
  EXPECT_EQ(textOf("vorn.Album.t_kids_i"), "13/150");
  tick(20);
  // Found children in colour, the others black.
  EXPECT_TRUE(at("vorn.Album.k3")->colorTransform().identity());
  const ColorTransform& black = at("vorn.Album.k5")->colorTransform();
  // With multiplier and offset both 0 any red value becomes 0, while an alpha multiplier of 1
  // keeps the figure's shape visible.
  EXPECT_EQ(black.rMul, 0);
  EXPECT_EQ(black.rOff, 0);
  EXPECT_EQ(black.aMul, 1);
  EXPECT_EQ(at("vorn.Album.k3.k3"), nullptr) << "no medal on the album frames";
  tap("vorn.footer.kids.kids_off_btn");
  EXPECT_EQ(labelOf("vorn.footer.retry"), "tenmetsu");
  EXPECT_EQ(labelOf("vorn.footer.kids"), "on") << "it stops blinking";
  EXPECT_EQ(store().get("kids_i"), Value(13)) << "opening the album records nobody";
}

TEST_F(Solbin, BadgeShowsAtAFullCollection) {
  // Only the total is written and no child's own key, so the badge goes by the count alone.
  store().set("kids_i", 150);
  store().flush();
  show();
  waitDealt();
  tap("vorn.footer.kids.kids_btn");
  EXPECT_TRUE(at("vorn.Album.complete")->visible());
  EXPECT_EQ(textOf("vorn.Album.t_kids_i"), "150/150");
}

TEST_F(Solbin, AlbumPlacesOfPagesGoneAreSkippedAtTheJudging) {
  waitDealt();
  tap("vorn.footer.kids.kids_btn");
  // The places need a frame or two in the scene to register before the page is turned away.
  tick(2);
  tap("vorn.Album.btn_RRR");  // page 1's places register, then go
  tap("vorn.footer.kids.kids_off_btn");
  playGame();
  ASSERT_TRUE(tickUntil([&] { return resultsOver(); }));
  // The judging meets places whose clips have left the scene; the usual thirteen shows that
  // passing over them costs no child.
  EXPECT_EQ(game().local_kids_i, 13);
}

// --- short sounds and fast-forward -------------------------------------------

TEST_F(Solbin, ShortSoundsPickAVariantAndTheirFastVersion) {
  SolbinContainer& g = game();
  std::set<std::string> played;
  // The variant is drawn at random; 200 draws make it all but impossible for one of the three to
  // be missed.
  for (int i = 0; i < 200; ++i) {
    const size_t from = events.size();
    g.se_poko_F("poko");
    for (size_t e = from; e < events.size(); ++e) played.insert(events[e]);
  }
  EXPECT_EQ(played, (std::set<std::string>{"se vorn.s_poko poko0", "se vorn.s_poko poko1",
                                           "se vorn.s_poko poko2"}));
  g.skip_on = true;
  g.se_poko_F("poko_medal");
  EXPECT_EQ(events.back(), "se vorn.s_poko poko_medal0_s");
  // The digit is appended to the name, so "tenmetsu1" with variant 0 gives tenmetsu10, and
  // fast-forward adds "_s". Both names tried here have variant 0 only, which makes the label
  // predictable.
  g.se_poko_F("tenmetsu1");
  EXPECT_EQ(events.back(), "se vorn.s_poko tenmetsu10_s");
  EXPECT_EQ(g.kataban, 0);
  EXPECT_EQ(g.skip_i, "_s");
}

TEST_F(Solbin, ShortSoundsOffChangeNothing) {
  SolbinContainer& g = game();
  g.se_poko_F("poko_ss");
  const int variant = g.kataban;
  app::AppRoot::get()->se_on = false;
  // Would make the next short sound a fast one, but with sounds off skip_i must stay empty: the
  // call leaves before touching any state.
  g.skip_on = true;
  const size_t from = events.size();
  // Repeated, because a single fresh draw could match the old variant by chance.
  for (int i = 0; i < 20; ++i) g.se_poko_F("poko");
  EXPECT_EQ(g.kataban, variant);
  EXPECT_EQ(g.skip_i, "");
  for (size_t e = from; e < events.size(); ++e)
    EXPECT_EQ(events[e].find("s_poko"), std::string::npos);
}

TEST_F(Solbin, FastForwardRaisesSkipOnUntilTheTurnEnds) {
  waitDealt();
  tap("vorn.panel.p3.p_btn");
  // Marked after the panel tap, so the one nyoro_stop counted belongs to the fast-forward button.
  const size_t from = events.size();
  tap("vorn.footer.f_skip.skip_btn");
  EXPECT_TRUE(game().skip_on);
  EXPECT_EQ(stage().frameRate(), 60);
  EXPECT_EQ(count("se vorn.s_se nyoro_stop", from), 1);
  ASSERT_TRUE(tickUntil([&] { return game().vorn_chu == 0; }));
  // Both the flag and the frame rate fall back by themselves when the turn ends, with no second
  // tap.
  EXPECT_FALSE(game().skip_on);
  EXPECT_EQ(stage().frameRate(), 17);
}

}  // namespace
}  // namespace yt

namespace yt {
namespace {

// --- small clips --------------------------------------------------------------

class SolbinSmallClips : public Solbin {
 protected:
  // A small clip placed live in the scene; its first frame has run.
  ClipPtr place(const std::string& cls) {
    ClipPtr c = createClip(cls);
    c->setName("small");
    game().all()->addChild(c);
    // The clip's first frame runs in this tick, so whatever it reads at its start, such as
    // skip_on, has to be set before place() is called.
    tick();
    return c;
  }
  int pokoLines(size_t from) const {
    int n = 0;
    // rfind with position 0 matches only at the start of the line, so this is a prefix test; each
    // match adds 1.
    for (size_t e = from; e < events.size(); ++e) n += events[e].rfind("se vorn.s_poko ", 0) == 0;
    return n;
  }
};

TEST_F(SolbinSmallClips, SoundCuesSoundOnceWhenPlayed) {
  struct Case {
    const char* cls;
    const char* sound;
    int stopsAt;
  };
  for (const Case& c :
       {Case{"SOLBIN_SOUND_CUE_BOKOSU", "bokosu0", 9},
        Case{"SOLBIN_SOUND_CUE_POKO_S", "poko_s", 13}, Case{"SOLBIN_SOUND_CUE_POKO", "poko", 4}}) {
    SCOPED_TRACE(c.cls);
    const size_t from = events.size();
    ClipPtr cue = place(c.cls);
    tick(20);
    EXPECT_EQ(pokoLines(from), 0) << "silent until played";
    cue->play();
    tick(20);
    EXPECT_EQ(cue->currentFrame(), c.stopsAt);
    // Must stop the test on failure: with no such line, the search below would give the end
    // iterator, which is then dereferenced.
    ASSERT_EQ(pokoLines(from), 1);
    const auto line = std::find_if(events.begin() + static_cast<long>(from), events.end(),
                                   [](const std::string& e) {
                                     return e.rfind("se vorn.s_poko ", 0) == 0;
                                   });
    // Compared as a prefix because the variant is random: "poko_s" accepts any digit after it,
    // while "bokosu0" names its digit.
    EXPECT_EQ(line->rfind(std::string("se vorn.s_poko ") + c.sound, 0), 0u) << *line;
    cue->removeFromParent();
  }
  ClipPtr cue = place("SOLBIN_SOUND_CUE_POKO");
  cue->play();
  tick(5);
  // The cue is resting on frame 4, and play() carries on from there without going back to frame 1.
  cue->play();
  tick(20);
  EXPECT_EQ(cue->currentFrame(), 15) << "played again it runs on to 15";
}

TEST_F(SolbinSmallClips, BurstPopsFiveTimesThenPlaysItsParentOn) {
  // The parent stops on its own first frame, so finding it playing at the end can only be the
  // burst's doing.
  static const Timeline parentTimeline = Timeline().frames(3).stop(1);
  auto parent = std::make_shared<Clip>(parentTimeline);
  game().all()->addChild(parent);
  const size_t from = events.size();
  ClipPtr burst = createClip("SOLBIN_POKO_BURST");
  parent->addChild(burst);
  tick(14);
  EXPECT_EQ(pokoLines(from), 5);
  EXPECT_FALSE(burst->isPlaying());
  EXPECT_TRUE(parent->isPlaying());
}

TEST_F(SolbinSmallClips, SkippableEffectStaysEmptyWhenItStartsInFastForward) {
  game().skip_on = true;
  ClipPtr skipped = place("SOLBIN_SKIPPABLE_EFFECT");
  // Lowered before the ten ticks: the effect decided at its first frame, and the end of
  // fast-forward does not bring it back.
  game().skip_on = false;
  tick(10);
  EXPECT_EQ(skipped->currentLabel(), "non");
  ClipPtr shown = place("SOLBIN_SKIPPABLE_EFFECT");
  tick(10);
  EXPECT_EQ(shown->currentFrame(), 7);
}

TEST_F(SolbinSmallClips, IdleLoopRunsItsShortStretchFiveTimesThenTheLongOne) {
  ClipPtr loop = place("SOLBIN_IDLE_LOOP");
  std::vector<int> frames;
  // Four passes show 2, 3, 4 and the fifth 2 to 5, which makes 16 frames; 6 to 47 adds 42. 120
  // samples hold more than one such round, so the iterators below stay within the vector.
  for (int i = 0; i < 120; ++i) {
    frames.push_back(loop->currentFrame());
    tick();
  }
  // A go-to runs within the tick, so frame 5 shows only on the pass that
  // plays on, and 48 never shows: it returns to "be" (frame 2) at once.
  const auto firstLong = std::find(frames.begin(), frames.end(), 6);
  ASSERT_NE(firstLong, frames.end());
  EXPECT_EQ(std::count(frames.begin(), firstLong, 2), 5) << "five passes of be..5";
  EXPECT_EQ(std::count(frames.begin(), firstLong, 5), 1);
  // The long stretch fills 42 entries, so this points at the one right after frame 47.
  const auto afterLong = firstLong + (47 - 6 + 1);
  for (int f = 6; f <= 47; ++f) EXPECT_EQ(*(firstLong + (f - 6)), f);
  EXPECT_EQ(*afterLong, 2);
  EXPECT_EQ(std::count(frames.begin(), frames.end(), 48), 0);
}

TEST_F(SolbinSmallClips, RandomFrameClipShowsEveryFrameSometimes) {
  std::set<int> seen;
  // If the four frames are equally likely, 60 draws miss one of them less than once in a million
  // runs.
  for (int i = 0; i < 60; ++i) {
    ClipPtr c = place("SOLBIN_RANDOM_FRAME_CLIP");
    seen.insert(c->currentFrame());
    EXPECT_FALSE(c->isPlaying());
    c->removeFromParent();
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace yt

namespace yt {
namespace {

// From the title, taps anywhere on the stage (panels, retry, fast-forward,
// the kids button and the album, the back button) between frames: nothing
// crashes or hangs, and a game shown can always be played to its end.
class SolbinFromTitle : public test::AppFixture {
 protected:
  SolbinFromTitle() : AppFixture("yt_solbin_title") {}
  // Down and up at the clip's centre with no tick in between. The path must find a clip, as the
  // result is dereferenced unchecked.
  void press(const std::string& path) {
    Point p = test::centreOf(*at(path));
    stage().pointerDown(p);
    stage().pointerUp(p);
  }
};

TEST_F(SolbinFromTitle, RandomTapsNeverBreakTheGame) {
  tap("vorn.btn_solbin");
  ASSERT_NE(dynamic_cast<SolbinContainer*>(app::AppRoot::get()->vorn()), nullptr)
      << "the title shows SOLBIN";
  std::mt19937 rng(11);
  for (int i = 0; i < 1500; ++i) {
    // A tap may have led back to the title; the game is entered again there, once its button
    // exists, and the round is spent on that.
    if (!dynamic_cast<SolbinContainer*>(app::AppRoot::get()->vorn())) {
      tick();
      if (Clip* btn = at("vorn.btn_solbin")) test::tapCentre(*btn);
      continue;
    }
    // Points cover a 480 by 800 stage, x from 0 to 479 and y from 0 to 799.
    const Point p{static_cast<double>(rng() % 480), static_cast<double>(rng() % 800)};
    stage().pointerDown(p);
    stage().pointerUp(p);
    // From 0 to 11 frames pass; with 0, two taps fall within the same frame.
    tick(static_cast<int>(rng() % 12));
  }
  // Looked up afresh, since the taps may have left the game and entered it again, and an earlier
  // pointer would not follow.
  auto* g = dynamic_cast<SolbinContainer*>(app::AppRoot::get()->vorn());
  if (!g) {
    tick();
    tap("vorn.btn_solbin");
    g = dynamic_cast<SolbinContainer*>(app::AppRoot::get()->vorn());
  }
  ASSERT_NE(g, nullptr);
  // The shell's sound panel, opened by a random tap, covers the game.
  if (labelOf("footer.sound") == "on") press("footer.sound.sound_on_btn");
  if (g->albumOpen()) tap("vorn.Album.btn_close");
  // Lets a turn begun by the random taps finish before retry is tapped, which then gives a new
  // game with all six panels to play.
  ASSERT_TRUE(tickUntil([&] { return g->vorn_chu == 0; }, 2000));
  tap("vorn.footer.retry.retry_btn");
  for (int n = 1; n <= 6; ++n) {
    const std::string panel = "vorn.panel.p" + std::to_string(n);
    // A panel is tapped only once it rests on "on_stay", and the next one only after vorn_chu is
    // back at 0.
    ASSERT_TRUE(tickUntil([&] { return labelOf(panel) == "on_stay"; }, 2000)) << panel;
    tap(panel + ".p_btn");
    ASSERT_TRUE(tickUntil([&] { return g->vorn_chu == 0; }, 2000));
  }
  // Retry blinks when the results are over. If that never comes, the message shows where clock,
  // tray and cheer stand.
  EXPECT_TRUE(tickUntil([&] { return labelOf("vorn.footer.retry") == "tenmetsu"; }, 2000))
      << labelOf("vorn.footer.retry") << " tokei " << labelOf("vorn.maku.tokei") << " tray "
      << labelOf("vorn.panel") << " " << at("vorn.panel")->currentFrame() << " cong "
      << labelOf("vorn.maku.cong") << " t_max " << g->t_max_i << " owari " << g->game_owari
      << " sound " << labelOf("footer.sound");
}

}  // namespace
}  // namespace yt
