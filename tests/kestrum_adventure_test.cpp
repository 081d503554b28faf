// KESTRUM's adventure in process: after a real turn phase the hero is sent
// to a fight's set-up with the state each case needs, and the battle engine
// plays the exchange hit by hit with the enemy's own strike animations.
// Also the clear ending from set state.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/app_root.h"
#include "games/kestrum/kestrum_container.h"
#include "runtime/stage.h"
#include "tests/support/app_fixture.h"

namespace yt {
namespace {

using kestrum::KestrumContainer;

// Every test goes through fight(), which writes the members of a State into the running game,
// sends the hero to a frame and ticks until an ending shows. SetUp must have brought the hero onto
// his road first. One game serves all the rows of a test, so fight() also undoes what the previous
// fight left on the stage.
class KestrumAdventure : public test::AppFixture {
 protected:
  KestrumAdventure() : AppFixture("yattsu_kestrum_adventure") {}
  void SetUp() override {
    AppFixture::SetUp();
    tap("vorn.btn_kestrum");
    ASSERT_NE(game(), nullptr);
    // Any order brings the three monsters and the boss; the hero starts.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8}) {
      const std::string panel = "vorn.panel.p" + std::to_string(n);
      // A panel is tapped only once its label reads on_stay, so the taps follow the pace of the
      // game.
      ASSERT_TRUE(tickUntil([&] { return labelOf(panel) == "on_stay"; })) << panel;
      tap(panel + ".p_btn");
    }
    ASSERT_TRUE(tickUntil([&] { return hero()->currentFrame() > 1; }, 20000))
        << "the hero never set out";
    // Stopped here so that the hero does not walk into a fight of his own before fight() sends him
    // on.
    hero()->stop();
  }

  // Null when there is no root or when the clip in play is not a KestrumContainer. SetUp asserts
  // on it, and the helpers then dereference it unchecked.
  KestrumContainer* game() const {
    auto* root = app::AppRoot::get();
    return root ? dynamic_cast<KestrumContainer*>(root->vorn()) : nullptr;
  }
  Clip* hero() const { return at("vorn.all.player"); }
  Clip* endings() const { return at("vorn.all.game_over"); }

  // The order must match the strings in name(), which is indexed by these values.
  enum class Result { Won, Lost, Rescued, Undecided };
  // The defaults are a hero with 6 of 6 hearts, attack 1, defence 1 and no special items. A test
  // changes just the members its case is about.
  struct State {
    double heart = 6, heartFull = 6, kougeki = 1, bougyo = 1;
    bool panda = false, sword = false, armour = false, orb = false;
    // Entry i holds member m(i+1), so levels[1] is m2. The type is Value because a level is either
    // a number or the text "MAX".
    std::vector<Value> levels = {1, 1, 1, 1, 1, 1, 1, 1};
  };

  // Sets the state, sends the hero to `setUp` and plays until the fight is
  // decided: the hero walks on past `stopFrame`, falls or is rescued.
  Result fight(int setUp, int stopFrame, const State& s) {
    KestrumContainer& g = *game();
    g.set("heart", s.heart);
    g.set("heart_full", s.heartFull);
    g.set("kougeki_i", s.kougeki);
    g.set("bougyo_i", s.bougyo);
    g.set("panda_ok", s.panda);
    g.set("densetsu_ken", s.sword);
    g.set("densetsu_yoroi", s.armour);
    g.set("orb_ok", s.orb);
    g.set("boss_war", 0);
    for (int i = 1; i <= 8; ++i) g.set("m" + std::to_string(i), s.levels[i - 1]);
    // A beaten monster is left at alpha 0, so all four enemies are made visible again before the
    // next fight.
    for (const char* enemy : {"vorn.all.zako.zako01", "vorn.all.zako.zako02",
                              "vorn.all.zako.zako03", "vorn.all.boss.boss"}) {
      at(enemy)->setAlpha(1);
      at(enemy)->setVisible(true);
    }
    // A lost fight leaves the hero's picture at alpha 0 and the endings clip on "on". Without
    // these two resets the next fight would be read as lost at its first check.
    at("vorn.all.player.p")->setAlpha(1);
    endings()->gotoAndStop("stay");
    // Taken before the hero is sent off, so that counts from here include the first hit.
    fightStart = events.size();
    hero()->gotoAndPlay(setUp);
    Result r = Result::Undecided;
    tickUntil(
        [&] {
          // The endings and the rescue label are asked before the frame number, so a hero who
          // jumps to either past stopFrame is not taken for a winner.
          if (endings()->currentLabel() == "on") r = Result::Lost;
          else if (hero()->currentLabel() == "suketo") r = Result::Rescued;
          else if (hero()->currentFrame() > stopFrame) r = Result::Won;
          return r != Result::Undecided;
        },
        8000);
    // Still Undecided when the limit ran out, which then fails the caller's comparison.
    return r;
  }

  size_t fightStart = 0;  // where the trace stood when the fight began
};

// ASSERT_EQ compares two const char* by address. The static array gives equal results the same
// pointer, so the check holds and a failure prints words instead of numbers.
const char* name(int r) {
  static const char* const names[] = {"won", "lost", "rescued", "undecided"};
  return names[r];
}

TEST_F(KestrumAdventure, TheFightsOfTheRoad) {
  const Value MAX("MAX");
  struct Row {
    const char* fight;
    int setUp, stopFrame;
    State state;
    Result result;
    double heartsLeft;
    int normalStrikes;
  };
  State zako03;
  zako03.heart = 3;
  zako03.heartFull = 3;
  State weak;  // attack 1, defence 1
  // Raises only the attack value; the flag State::sword stays false.
  State sword = weak;
  sword.kougeki = 2;
  State behind = weak;
  behind.heart = 4;
  behind.kougeki = 3;
  behind.bougyo = 2;
  State panda = weak;
  panda.bougyo = 5;
  panda.panda = true;
  State strong = weak;  // defence 4: zako01 still takes 1 a strike
  strong.bougyo = 4;
  State rescue = weak;
  rescue.levels = {1, 2, 1, MAX, MAX, MAX, 1, MAX};
  State noRescue = rescue;
  noRescue.levels[1] = 1;  // the dungeon at level 1 brings no rescue
  // The hero hits first, so an enemy with 4 hearts against attack 2 gets one strike in between: 6
  // - 2 = 4 hearts left. The unhurt zako01 against the panda strikes 7 times, 2 of them with fire,
  // which leaves 5 strikes with a sound.
  const Row rows[] = {
      {"zako03, attack 1", 96, 109, zako03, Result::Won, 2, 1},
      {"zako02 on the road, attack 1", 266, 278, weak, Result::Lost, 0, 3},
      {"zako02 on the road, attack 2", 266, 278, sword, Result::Won, 4, 1},
      {"zako02 from behind, attack 3, defence 2", 414, 431, behind, Result::Won, 3, 1},
      {"unhurt zako01 against the panda", 592, 609, panda, Result::Won, 6, 5},
      {"unhurt zako01, defence 4", 592, 609, strong, Result::Lost, 0, 3},
      {"wounded zako01 against the panda", 636, 665, panda, Result::Won, 6, 4},
      {"wounded zako01, no rescue", 636, 665, noRescue, Result::Lost, 0, 2},
      {"wounded zako01, rescued", 636, 665, rescue, Result::Rescued, 0, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.fight);
    const Result r = fight(row.setUp, row.stopFrame, row.state);
    // Asserted, because the hearts and strikes below mean nothing after the wrong ending.
    ASSERT_EQ(name(static_cast<int>(r)), name(static_cast<int>(row.result)));
    EXPECT_EQ(game()->flag("heart"), row.heartsLeft);
    EXPECT_EQ(count("se vorn.s_se dageki", fightStart), row.normalStrikes)
        << "strikes with their sound (fire strikes have none)";
    if (row.result == Result::Lost) {
      EXPECT_EQ(at("vorn.all.player.p")->alpha(), 0) << "the fallen hero vanishes";
      EXPECT_EQ(labelOf("vorn.footer.retry"), "tenmetsu");
      EXPECT_EQ(count("bgm gameover", fightStart), 1);
    }
    if (row.result == Result::Won) {
      EXPECT_EQ(count("se vorn.s_se kougeki_miss", fightStart), 0);
    }
  }
}

TEST_F(KestrumAdventure, ARescueBlinksTheLastHeartAndTheKingDrivesTheMonsterOff) {
  State s;
  s.levels = {1, 2, 1, Value("MAX"), Value("MAX"), Value("MAX"), 1, Value("MAX")};
  ASSERT_EQ(static_cast<int>(fight(636, 665, s)), static_cast<int>(Result::Rescued));
  ASSERT_TRUE(tickUntil([&] { return hero()->currentFrame() > 716; }, 3000))
      << "the rescue never ended";
  const std::vector<std::string> expected = {"se vorn.s_se sander", "se vorn.s_se kougeki",
                                             "se vorn.s_se die1",
                                             "text vorn.yuusha_st.lvl_txt MAX"};
  auto it = events.begin() + static_cast<long>(fightStart);
  // Finds the lines in this order with other events allowed between them. The search resumes at
  // the last match itself, which works because no two neighbouring lines are equal.
  for (const std::string& line : expected) {
    it = std::find(it, events.end(), line);
    ASSERT_NE(it, events.end()) << line;
  }
  EXPECT_EQ(game()->get("lvl_i"), Value("MAX"));
  EXPECT_EQ(at("vorn.all.zako.zako01")->alpha(), 0);
}

TEST_F(KestrumAdventure, OnlySwordArmourAndOrbTogetherBeatTheBoss) {
  // Bit 0 is the sword, bit 1 the armour and bit 2 the orb, so 5 is sword and orb without armour
  // and 7 is all three.
  for (int mask = 0; mask < 8; ++mask) {
    State s;
    s.sword = mask & 1;
    s.armour = mask & 2;
    s.orb = mask & 4;
    SCOPED_TRACE(testing::Message()
                 << "sword " << s.sword << " armour " << s.armour << " orb " << s.orb);
    game()->set("boss_war", 0);
    const Result r = fight(970, 1036, s);
    if (mask == 7) {
      ASSERT_EQ(name(static_cast<int>(r)), std::string("won"));
      // Attack 2 needs six hits for the boss's 12 hearts. He strikes five times for 1 heart each,
      // so 6 - 5 = 1 is left.
      EXPECT_EQ(game()->flag("heart"), 1);
      ASSERT_TRUE(tickUntil([&] { return endings()->currentLabel() == "cong"; }, 3000));
      EXPECT_EQ(count("se vorn.s_se die2", fightStart), 1);
      EXPECT_EQ(count("bgm congratulation", fightStart), 1);
      EXPECT_EQ(count("se vorn.s_se braboo", fightStart), 1);
      EXPECT_EQ(labelOf("vorn.footer.retry"), "tenmetsu");
    } else {
      EXPECT_EQ(name(static_cast<int>(r)), std::string("lost"));
      EXPECT_EQ(count("bgm last", fightStart), 1);
      // Attack is 0 only without both. The number of misses depends on how long the hero lasts, so
      // at least one is asked for.
      if (!s.sword && !s.orb) {
        EXPECT_GE(count("se vorn.s_se kougeki_miss", fightStart), 1)
            << "no sword, no orb: every hit misses";
      }
    }
  }
}

}  // namespace
}  // namespace yt
