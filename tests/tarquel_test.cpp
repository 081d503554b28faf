// TARQUEL through the pointer at stage coordinates, as a player drags: the
// locked start screen, the friend rules of the houses, drag and drop with
// its targets and flights home, the count, the rank and the best, the retry,
// and a seeded headless run that repeats itself. Letters are read from the
// dealt pieces in process, never written into a test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/app_root.h"
#include "games/tarquel/tarquel_clear_panel.h"
#include "games/tarquel/tarquel_container.h"
#include "games/tarquel/tarquel_house.h"
#include "games/tarquel/tarquel_idle.h"
#include "games/tarquel/tarquel_layout.h"
#include "games/tarquel/tarquel_piece.h"
#include "runtime/player/player.h"
#include "runtime/stage.h"
#include "runtime/store.h"
#include "tests/support/app_fixture.h"
#include "runtime/text_field.h"

using namespace yt;
using yt::tarquel::TarquelContainer;
using yt::tarquel::TarquelHouse;
using yt::tarquel::TarquelPiece;
namespace layout = yt::tarquel::layout;

namespace {

// The eight solved boards, rows of h1 to h9.
const char* const kSolved[8] = {"abcdlfghi", "adgblhcfi", "cbafldihg", "cfiblhadg",
                                "gdahlbifc", "ghidlfabc", "ifchlbgda", "ihgfldcba"};

class Tarquel : public test::ConfiguredAppFixture {
 protected:
  Tarquel() : ConfiguredAppFixture("yattsu_tarquel") {}

  void SetUp() override {
    ConfiguredAppFixture::SetUp();
    test::collectTrace(events);
  }
  void TearDown() override {
    trace::setSink({});
    ConfiguredAppFixture::TearDown();
  }

  // Enters TARQUEL from the title and waits for the dealt board.
  TarquelContainer& enter() {
    if (!stage().root()) app::start();
    tap("vorn.btn_tarquel");
    return waitForBoard();
  }
  TarquelContainer& waitForBoard() {
    for (int i = 0; i < 40 && !onPlayFrame(); ++i) stage().tick();
    auto* g = game();
    if (!g || !onPlayFrame()) throw std::runtime_error("TARQUEL shows no board");
    stage().tick();  // the pieces settle at home
    return *g;
  }
  TarquelContainer* game() const {
    return dynamic_cast<TarquelContainer*>(app::AppRoot::get()->vorn());
  }
  bool onPlayFrame() const { return game() && game()->currentFrame() == tarquel::kPlayFrame; }
  TarquelContainer& play() {
    TarquelContainer& g = enter();
    tap("vorn.clear_p.start_btn");
    return g;
  }

  TarquelPiece& piece(int n) { return *game()->piece(n); }
  TarquelHouse& house(int n) { return *game()->house(n); }
  TarquelPiece& pieceWith(char letter) {
    for (int n = 1; n <= 9; ++n) {
      if (piece(n).k == std::string(1, letter)) return piece(n);
    }
    throw std::runtime_error("no piece holds " + std::string(1, letter));
  }
  static Point at(const Clip& c) { return {c.x(), c.y()}; }
  std::string labelOf(const std::string& path) const { return test::labelOf(path); }

  // A drag as a finger makes it: press, move, one frame for the tracker to
  // look, release.
  void drag(Point from, Point to) {
    stage().pointerDown(from);
    stage().pointerMove(to);
    test::tick(1);
    stage().pointerUp(to);
  }
  void place(char letter, int houseNumber) {
    drag(at(pieceWith(letter)), layout::housePoint(houseNumber));
  }
  void placeBoard(const std::string& rows, int upTo = 9) {
    for (int h = 1; h <= upTo; ++h) place(rows[h - 1], h);
  }

  size_t count(const std::string& line) const {
    return std::count(events.begin(), events.end(), line);
  }
  bool saw(const std::string& line) const { return count(line) > 0; }
  // Whether the lines appear in this order (others may come between).
  bool inOrder(const std::vector<std::string>& lines) const {
    auto it = events.begin();
    for (const auto& l : lines) {
      it = std::find(it, events.end(), l);
      if (it == events.end()) return false;
      ++it;
    }
    return true;
  }
  std::string text(const std::string& path) {
    return static_cast<TextField&>(ConfiguredAppFixture::at(path)).text();
  }

  std::vector<std::string> events;
};

TEST_F(Tarquel, EveryEntryLocksTheBoardUntilStartAndTheRetryIsDeadTillThen) {
  TarquelContainer& g = enter();
  EXPECT_EQ(labelOf("vorn.clear_p"), "stay");
  EXPECT_EQ(g.clear_ok, 1u);
  EXPECT_EQ(ConfiguredAppFixture::at("vorn.footer.retry").currentFrame(), 1);
  EXPECT_EQ(text("vorn.footer.kaisu_i"), "0");
  EXPECT_TRUE(saw("text vorn.footer.best_i BEST/--"));

  events.clear();
  Point home = at(piece(1));
  drag(home, layout::housePoint(5));
  tap("vorn.footer.retry.retry_btn");
  EXPECT_TRUE(events.empty()) << events.front();
  EXPECT_EQ(g.kaisu, 0u);
  EXPECT_EQ(piece(1).currentLabel(), "stay");
  EXPECT_DOUBLE_EQ(piece(1).x(), home.x);
  EXPECT_EQ(house(5).currentFrame(), 1);

  tap("vorn.clear_p.start_btn");
  EXPECT_EQ(events, std::vector<std::string>{"se vorn.s_se push"});
  EXPECT_EQ(labelOf("vorn.footer.retry"), "on");
  EXPECT_EQ(labelOf("vorn.clear_p"), "non");
  EXPECT_EQ(g.clear_ok, 0u);
  EXPECT_EQ(test::findClip("vorn.clear_p.start_btn"), nullptr);

  // Left in the middle of a game, the next entry shows the start screen again.
  place(piece(1).k[0], 5);
  tap("footer.back.link_btn");
  test::tick(2);
  TarquelContainer& again = enter();
  EXPECT_EQ(labelOf("vorn.clear_p"), "stay");
  EXPECT_EQ(again.clear_ok, 1u);
  EXPECT_EQ(house(5).currentFrame(), 1);
}

// A press while locked hooks nothing: its release after Start is no drag.
TEST_F(Tarquel, AReleaseThatEndsNoCarryCountsNothing) {
  TarquelContainer& g = enter();
  stage().pointerDown(at(piece(2)));
  tap("vorn.clear_p.start_btn");
  events.clear();
  stage().pointerUp(at(piece(2)));
  test::tick(10);
  EXPECT_EQ(g.kaisu, 0u);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(text("vorn.footer.kaisu_i"), "0");
}

TEST_F(Tarquel, HousesJudgeByFriendsOnAnySide) {
  TarquelContainer& g = play();
  // Alone, any letter is content.
  place('c', 9);
  EXPECT_EQ(house(9).currentLabel(), "fine");
  EXPECT_EQ(house(9).k, "c");
  EXPECT_EQ(house(9).find("ha")->currentFrame(), g.faceOf("c"));
  // Direction is ignored: "b" above "a" is as good as beside it.
  place('a', 4);
  place('b', 1);
  EXPECT_EQ(house(1).currentLabel(), "fine");
  EXPECT_EQ(house(4).currentLabel(), "fine");
  // "c" moved to the centre has no friend in "a" next to it: both angry.
  drag(layout::housePoint(9), layout::housePoint(5));
  EXPECT_EQ(house(9).currentFrame(), 1);
  EXPECT_EQ(house(5).currentLabel(), "anger");
  EXPECT_EQ(house(4).currentLabel(), "anger");
  // Taking "c" out makes "a" content again.
  drag(layout::housePoint(5), {240, 300 + 300});
  EXPECT_EQ(house(5).currentFrame(), 1);
  EXPECT_EQ(house(5).k, "");
  EXPECT_EQ(house(4).currentLabel(), "fine");
  // A drop angers a neighbour that was fine: "i" next to "b".
  place('i', 2);
  EXPECT_EQ(house(1).currentLabel(), "anger");
  EXPECT_EQ(house(2).currentLabel(), "anger");
  EXPECT_EQ(g.clear_ok, 0u);
}

TEST_F(Tarquel, AFullCentreIsFineOnlyWithL) {
  play();
  place('b', 2);
  place('d', 4);
  place('f', 6);
  place('h', 8);
  place('a', 5);  // friends with b and d only
  EXPECT_EQ(house(5).currentLabel(), "anger");
  EXPECT_EQ(house(6).currentLabel(), "anger");
  drag(layout::housePoint(5), {240, 600});
  place('l', 5);
  for (int h : {2, 4, 5, 6, 8}) EXPECT_EQ(house(h).currentLabel(), "fine") << h;
}

TEST_F(Tarquel, AnAngryHouseGrumblesAtOnceAndEveryTwentyTwoFrames) {
  play();
  place('a', 1);
  events.clear();
  place('c', 2);
  std::vector<uint64_t> at;
  const uint64_t start = stage().tickCount();
  for (int i = 0; i < 70; ++i) {
    for (const auto& e : events) {
      if (e == "se vorn.s_anger okoru") at.push_back(stage().tickCount() - start);
    }
    events.clear();
    test::tick(1);
  }
  ASSERT_GE(at.size(), 4u);
  EXPECT_EQ(at[0], 0u);  // the drop's own frame, both houses at once
  EXPECT_EQ(at[1], 0u);
  EXPECT_EQ(at[2], 22u);
  EXPECT_EQ(at[3], 22u);
  // Content again: the grumbling stops.
  drag(layout::housePoint(2), {240, 600});
  events.clear();
  test::tick(60);
  EXPECT_FALSE(saw("se vorn.s_anger okoru"));
}

TEST_F(Tarquel, EightFineHousesAndOneEmptyAreNoClear) {
  TarquelContainer& g = play();
  placeBoard(kSolved[0], 8);
  for (int h = 1; h <= 8; ++h) EXPECT_EQ(house(h).currentLabel(), "fine") << h;
  EXPECT_EQ(labelOf("vorn.clear_p"), "non");
  EXPECT_EQ(g.clear_ok, 0u);
  EXPECT_FALSE(saw("se vorn.s_se game_clear"));
}

TEST_F(Tarquel, EverySolvedBoardClearsWhateverTheFaces) {
  for (int b = 0; b < 8; ++b) {
    TarquelContainer& g = b == 0 ? play() : *game();
    if (b > 0) {
      tap("vorn.footer.retry.retry_btn");
      waitForBoard();
    }
    placeBoard(kSolved[b]);
    EXPECT_EQ(labelOf("vorn.clear_p"), "on") << kSolved[b];
    EXPECT_EQ(g.clear_ok, 1u);
  }
}

TEST_F(Tarquel, NineStraightDragsRankSAndSetTheBestAtOnce) {
  TarquelContainer& g = play();
  events.clear();
  placeBoard(kSolved[0]);
  EXPECT_TRUE(inOrder({"text vorn.footer.kaisu_i 9", "se vorn.s_se in", "se vorn.s_se game_clear",
                       "text vorn.clear_p.drag 9", "text vorn.clear_p.rank S",
                       "store iroiro best_i 9", "text vorn.footer.best_i BEST/9"}));
  EXPECT_EQ(labelOf("vorn.footer.retry"), "tenmetsu");
  EXPECT_TRUE(Store::open("iroiro").get("best_i").same(Value(9)));

  // Nothing moves after the clear, and nothing more is counted.
  events.clear();
  drag(layout::housePoint(5), {240, 600});
  test::tick(20);
  EXPECT_EQ(g.kaisu, 9u);
  EXPECT_EQ(house(5).k, "l");
  EXPECT_FALSE(saw("se vorn.s_se tsumamu"));
  EXPECT_EQ(labelOf("vorn.clear_p"), "on");
  EXPECT_EQ(test::findClip("vorn.clear_p.start_btn"), nullptr);
}

TEST(TarquelRank, ByDrags) {
  const std::pair<unsigned, const char*> table[] = {{9, "S"},  {10, "A"}, {15, "A"}, {16, "B"},
                                                    {20, "B"}, {21, "C"}, {30, "C"}, {31, "D"},
                                                    {50, "D"}, {51, "E"}, {400, "E"}};
  for (auto [drags, rank] : table) EXPECT_EQ(tarquel::rankOf(drags), rank) << drags;
}

TEST_F(Tarquel, TheBestChangesOnlyOnFewerDragsAndOutlivesARestart) {
  play();
  // Ten drags: a tap at home first counts one.
  drag(at(piece(1)), at(piece(1)));
  test::tick(12);
  placeBoard(kSolved[0]);
  EXPECT_TRUE(saw("text vorn.clear_p.rank A"));
  EXPECT_TRUE(saw("store iroiro best_i 10"));

  // As many again: store and text unchanged.
  tap("vorn.footer.retry.retry_btn");
  waitForBoard();
  events.clear();
  drag(at(piece(3)), at(piece(3)));
  test::tick(12);
  placeBoard(kSolved[1]);
  EXPECT_TRUE(saw("text vorn.clear_p.drag 10"));
  EXPECT_FALSE(saw("store iroiro best_i 10"));
  EXPECT_EQ(text("vorn.footer.best_i"), "BEST/10");

  // Fewer: both change.
  tap("vorn.footer.retry.retry_btn");
  waitForBoard();
  EXPECT_EQ(text("vorn.footer.best_i"), "BEST/10");
  placeBoard(kSolved[2]);
  EXPECT_TRUE(saw("store iroiro best_i 9"));
  EXPECT_EQ(text("vorn.footer.best_i"), "BEST/9");

  app::quit();
  events.clear();
  enter();
  EXPECT_TRUE(saw("text vorn.footer.best_i BEST/9"));
}

TEST_F(Tarquel, AStoredBestThatIsNoWholeNumberCountsAsAbsent) {
  for (const Value& bad : {Value("7"), Value(7.5), Value(true), Value(-3)}) {
    storeBeforeStart("best_i", bad);
    events.clear();
    play();
    EXPECT_TRUE(saw("text vorn.footer.best_i BEST/--")) << bad.toText();
    placeBoard(kSolved[0]);
    EXPECT_TRUE(saw("store iroiro best_i 9")) << bad.toText();
    app::quit();
  }
}

TEST_F(Tarquel, TwoCoveredHousesTheLowerWinsTheOtherStaysLitTillTheRelease) {
  play();
  TarquelPiece& p = piece(4);
  stage().pointerDown(at(p));
  stage().pointerMove(layout::housePoint(2));
  test::tick(1);
  EXPECT_EQ(labelOf("vorn.h2.over"), "on");
  EXPECT_EQ(p.droptarg, "h2");
  events.clear();
  stage().pointerMove({180, 150});  // midway between h1 and h2
  test::tick(1);
  EXPECT_EQ(labelOf("vorn.h1.over"), "on");
  EXPECT_EQ(labelOf("vorn.h2.over"), "on");
  EXPECT_EQ(p.droptarg, "h1");
  EXPECT_EQ(count("se vorn.s_se over3"), 1u);  // h1 lighting up; h2 was lit already
  stage().pointerUp({180, 150});
  EXPECT_EQ(house(1).k, p.k);
  EXPECT_EQ(house(2).currentFrame(), 1);
  EXPECT_EQ(labelOf("vorn.h2.over"), "off");
  EXPECT_DOUBLE_EQ(p.x(), 120);
  EXPECT_EQ(p.currentLabel(), "non");
}

TEST_F(Tarquel, AHighlightLeftByAChangeOfTargetGoesOffAtTheRelease) {
  play();
  stage().pointerDown(at(piece(6)));
  stage().pointerMove(layout::housePoint(2));
  test::tick(1);
  stage().pointerMove({180, 150});
  test::tick(1);
  stage().pointerMove({60, 330});  // off both: the target h1 goes dark, h2 stays lit
  test::tick(1);
  EXPECT_EQ(labelOf("vorn.h1.over"), "off");
  EXPECT_EQ(labelOf("vorn.h2.over"), "on");
  stage().pointerMove({300, 210});  // between four houses: none covered
  test::tick(1);
  stage().pointerUp({300, 210});
  for (int h = 1; h <= 9; ++h)
    EXPECT_EQ(labelOf("vorn.h" + std::to_string(h) + ".over"), "off") << h;
  EXPECT_EQ(piece(6).droptarg, "");
}

TEST_F(Tarquel, AnOccupiedHouseNeverLightsAndSendsThePieceHome) {
  TarquelContainer& g = play();
  drag(at(piece(1)), layout::housePoint(1));
  const std::string first = house(1).k;
  TarquelPiece& p = piece(2);
  const Point home = at(p);
  events.clear();
  stage().pointerDown(home);
  stage().pointerMove(layout::housePoint(1));
  test::tick(1);
  EXPECT_EQ(test::findClip("vorn.h1.over"), nullptr);
  EXPECT_FALSE(saw("se vorn.s_se over3"));
  stage().pointerUp(layout::housePoint(1));
  EXPECT_EQ(house(1).k, first);
  EXPECT_EQ(g.kaisu, 2u);
  EXPECT_TRUE(
      inOrder({"se vorn.s_se tsumamu_s", "text vorn.footer.kaisu_i 2", "se vorn.s_modoru modoru"}));
  test::tick(12);
  EXPECT_DOUBLE_EQ(p.x(), home.x);
  EXPECT_DOUBLE_EQ(p.y(), home.y);
}

TEST_F(Tarquel, BackIntoTheSameHouseAndATapAtHomeCountOneEach) {
  TarquelContainer& g = play();
  drag(at(piece(5)), layout::housePoint(3));
  drag(layout::housePoint(3), {365, 145});
  EXPECT_EQ(g.kaisu, 2u);
  EXPECT_EQ(house(3).k, piece(5).k);
  EXPECT_EQ(piece(5).currentLabel(), "non");
  EXPECT_EQ(piece(5).droptarg, "h3");

  // A tap off the centre of a piece at home: the press puts its centre under
  // the finger, the release sends it home from there.
  TarquelPiece& p = piece(7);
  const Point home = at(p);
  stage().pointerDown({home.x + 20, home.y + 10});
  stage().pointerUp({home.x + 20, home.y + 10});
  EXPECT_EQ(g.kaisu, 3u);
  EXPECT_DOUBLE_EQ(p.x(), home.x + 20);
  test::tick(12);
  EXPECT_DOUBLE_EQ(p.x(), home.x);
  EXPECT_EQ(house(3).k, piece(5).k);
}

TEST_F(Tarquel, EveryFlightHomeTakesTheSameTwoJumpsAndASnap) {
  play();
  TarquelPiece& p = piece(8);
  const Point home = at(p);
  const Point from{300, 210};  // between the houses: no target
  std::vector<std::vector<Point>> flights;
  for (int round = 0; round < 2; ++round) {
    stage().pointerDown(at(p));
    stage().pointerMove(from);
    test::tick(1);
    stage().pointerUp(from);
    std::vector<Point> steps;
    for (int i = 0; i < 20; ++i) {
      Point before = at(p);
      test::tick(1);
      if (at(p).x != before.x || at(p).y != before.y) steps.push_back(at(p));
    }
    flights.push_back(steps);
  }
  ASSERT_EQ(flights[0].size(), 3u);
  const double dx = from.x - home.x, dy = from.y - home.y;
  EXPECT_NEAR(flights[0][0].x, home.x + dx / 3, 1e-9);
  EXPECT_NEAR(flights[0][0].y, home.y + dy / 3, 1e-9);
  EXPECT_NEAR(flights[0][1].x, home.x + dx / 9, 1e-9);
  EXPECT_DOUBLE_EQ(flights[0][2].x, home.x);
  EXPECT_DOUBLE_EQ(flights[0][2].y, home.y);
  ASSERT_EQ(flights[1].size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(flights[1][i].x, flights[0][i].x) << i;
  EXPECT_EQ(count("se vorn.s_modoru nashi"), 2u);
  // Landed at its own depth again, below the marker.
  EXPECT_LT(game()->childIndex(p), game()->childIndex(*game()->shikaku()));
}

// Left open by the rules: a pick-up during a flight ends the flight there.
TEST_F(Tarquel, APickUpDuringAFlightEndsItWhereThePieceIs) {
  TarquelContainer& g = play();
  TarquelPiece& p = piece(3);
  stage().pointerDown(at(p));
  stage().pointerMove({300, 210});
  test::tick(1);
  stage().pointerUp({300, 210});
  test::tick(3);  // the first jump
  ASSERT_NE(p.x(), 300);
  events.clear();
  stage().pointerDown(at(p));
  EXPECT_TRUE(inOrder({"se vorn.s_modoru nashi", "se vorn.s_se tsumamu"}));
  EXPECT_EQ(p.modori()->currentLabel(), "off");
  EXPECT_EQ(p.currentLabel(), "tsumamu");
  // The carried piece is above every other piece.
  for (int n = 1; n <= 9; ++n) {
    if (n != 3) {
      EXPECT_GT(g.childIndex(p), g.childIndex(piece(n))) << n;
    }
  }
  stage().pointerMove({300, 215});
  test::tick(20);
  EXPECT_DOUBLE_EQ(p.y(), 215);  // never snapped home
  stage().pointerUp({300, 215});
  test::tick(20);
  EXPECT_DOUBLE_EQ(p.x(), p.X_org);
  EXPECT_LT(g.childIndex(p), g.childIndex(*g.shikaku()));
}

TEST_F(Tarquel, OnePieceAtATimeAndItsReleaseEndsTheCarryAnywhere) {
  TarquelContainer& g = play();
  TarquelPiece& first = piece(1);
  TarquelPiece& second = piece(2);
  stage().pointerDown(at(first));
  stage().pointerDown(at(second));  // a second press during the carry
  EXPECT_EQ(second.currentLabel(), "stay");
  EXPECT_EQ(g.carried, "p1");
  stage().pointerUp({240, 660});  // over the footer
  EXPECT_EQ(g.kaisu, 1u);
  EXPECT_EQ(g.carried, "");
  EXPECT_EQ(first.modori()->currentLabel(), "on");
  stage().pointerDown(at(second));
  stage().pointerUp({-50, 900});  // off the stage
  EXPECT_EQ(g.kaisu, 2u);
  EXPECT_EQ(second.modori()->currentLabel(), "on");
  stage().pointerUp({240, 300});  // a release that ends no carry
  EXPECT_EQ(g.kaisu, 2u);
}

TEST_F(Tarquel, ThePoseChangesAtTheNextCheckAfterAPickUpThenSoonAgain) {
  play();
  TarquelPiece& p = piece(9);
  Clip& body = *p.find("tarquel");
  auto& toggler = dynamic_cast<tarquel::TarquelFrameToggler&>(*p.find("tarquel.ppp"));
  stage().pointerDown(at(p));
  EXPECT_EQ(toggler.k, 0);
  const int pose = body.currentFrame();
  int ticks = 0;
  while (body.currentFrame() == pose && ticks < 10) {
    test::tick(1);
    ++ticks;
  }
  EXPECT_NE(body.currentFrame(), pose);
  EXPECT_LE(ticks, 4);  // one check every four frames
  EXPECT_GE(toggler.k, 5);
  EXPECT_LE(toggler.k, 9);
  // Carried: the pose keeps changing every 5 to 9 checks.
  int changes = 0, last = body.currentFrame();
  for (int i = 0; i < 80; ++i) {
    test::tick(1);
    if (body.currentFrame() != last) ++changes, last = body.currentFrame();
  }
  EXPECT_GE(changes, 2);
  stage().pointerUp(at(p));
}

TEST_F(Tarquel, TheRetryEndsACarryUncountedAndDealsAFreshBoard) {
  TarquelContainer& g = play();
  place('a', 1);
  place('c', 2);
  TarquelPiece& old = piece(pieceWith('l').name() == "p9" ? 8 : 9);
  stage().pointerDown(at(old));
  stage().pointerMove(layout::housePoint(5));
  test::tick(1);
  ASSERT_EQ(labelOf("vorn.h5.over"), "on");
  events.clear();
  tap("vorn.footer.retry.retry_btn");
  EXPECT_TRUE(inOrder({"text vorn.footer.kaisu_i 0", "stopall", "se vorn.s_se push"}));
  EXPECT_FALSE(saw("se vorn.s_se tsumamu_s"));
  EXPECT_EQ(g.carried, "");
  EXPECT_EQ(stage().dragged(), nullptr);
  // Until the new play frame no old piece takes a press.
  std::weak_ptr<Clip> gone = old.weak_from_this();
  stage().pointerDown(at(old));
  stage().pointerUp(at(old));
  EXPECT_FALSE(saw("se vorn.s_se tsumamu"));
  waitForBoard();
  EXPECT_TRUE(gone.expired() || !gone.lock()->onStage());
  EXPECT_EQ(g.kaisu, 0u);
  EXPECT_EQ(text("vorn.footer.kaisu_i"), "0");
  EXPECT_EQ(labelOf("vorn.clear_p"), "non");
  EXPECT_EQ(g.clear_ok, 0u);
  for (int h = 1; h <= 9; ++h) {
    EXPECT_EQ(house(h).currentFrame(), 1) << h;
    EXPECT_EQ(house(h).k, "") << h;
  }
  // Faces and letters are dealt anew, each a permutation.
  std::set<int> faces;
  std::set<std::string> letters;
  for (const auto& l : tarquel::kLetters) faces.insert(g.faceOf(l));
  for (int n = 1; n <= 9; ++n) letters.insert(piece(n).k);
  EXPECT_EQ(faces, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(letters.size(), 9u);
  place(piece(1).k[0], 5);
  EXPECT_EQ(g.kaisu, 1u);
  EXPECT_EQ(text("vorn.footer.kaisu_i"), "1");
}

TEST_F(Tarquel, BackToTheTitleDuringACarryLeavesNothingBehind) {
  play();
  stage().pointerDown(at(piece(1)));
  stage().pointerMove(layout::housePoint(5));
  test::tick(1);
  tap("footer.back.link_btn");
  events.clear();
  stage().pointerMove({100, 100});
  stage().pointerUp({100, 100});
  test::tick(30);
  EXPECT_EQ(stage().dragged(), nullptr);
  EXPECT_FALSE(saw("se vorn.s_se tsumamu_s"));
  for (const auto& e : events) EXPECT_EQ(e.find("vorn.s_"), std::string::npos) << e;
  TarquelContainer& g = enter();
  EXPECT_EQ(g.carried, "");
  EXPECT_EQ(g.kaisu, 0u);
}

TEST_F(Tarquel, NoMusicAndNoRateChange) {
  play();
  events.clear();
  placeBoard(kSolved[3]);
  tap("vorn.footer.retry.retry_btn");
  waitForBoard();
  stage().deactivate();
  stage().activate();
  for (const auto& e : events) {
    EXPECT_NE(e.rfind("fps", 0), 0u) << e;
    if (e.rfind("bgm", 0) == 0) {
      EXPECT_EQ(e, "bgm OFF");
    }
  }
  EXPECT_EQ(game()->now_bgm.toText(), "OFF");
}

// The headless player with the same seed and script prints the same trace.
TEST_F(Tarquel, ASeededHeadlessRunRepeatsItself) {
  const std::string script =
      "tap vorn.btn_tarquel\n"
      "until vorn.p9 exists\n"
      "tap vorn.clear_p.start_btn\n"
      "down 60 510\nmove 120 150\ntick 1\nup 120 150\n"
      "down 150 510\nmove 240 150\ntick 1\nup 240 150\n"
      "down 240 510\nmove 240 270\ntick 1\nup 240 270\n"
      "down 330 510\nmove 300 210\ntick 1\nup 300 210\n"
      "tick 200\n";
  auto run = [&](uint64_t seed) {
    trace::setSink({});
    app::configure({.seed = seed, .dataDir = (dir / std::to_string(seed)).string(), .lang = "en"});
    std::ostringstream out, err;
    player::Hooks hooks;
    hooks.start = app::start;
    hooks.quit = app::quit;
    int rc;
    {
      player::Player p(hooks, out, err);
      std::istringstream in(script);
      rc = p.run(in);
    }
    app::quit();
    std::filesystem::remove_all(dir / std::to_string(seed));
    EXPECT_EQ(rc, 0) << err.str();
    return out.str();
  };
  const std::string first = run(5);
  EXPECT_EQ(run(5), first);
  EXPECT_NE(first.find("se vorn.s_se in"), std::string::npos);
}

}  // namespace
