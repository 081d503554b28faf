// The arithmetic of KESTRUM's fights: one strike with its fire cycle, the
// defence and attack values, and whole exchanges as the engine plays them.
#include <gtest/gtest.h>

#include "games/kestrum/kestrum_battle.h"

namespace yt::kestrum::battle {
namespace {

// strike() keeps no state of its own: it returns the hearts left and the new count f, and the
// caller must hand both to the next call.
TEST(KestrumBattleRules, EveryThirdStrikeBurnsWithTheFireCycle) {
  // normal, normal, fire, normal: 1 + 1 + 3 + 1 hearts.
  double hearts = 10;
  int f = kFireCycle;
  const bool fires[] = {false, false, true, false};
  const double left[] = {9, 8, 5, 4};
  for (int i = 0; i < 4; ++i) {
    const Strike s = strike(hearts, f, true, 1);
    EXPECT_EQ(s.fire, fires[i]) << "strike " << i + 1;
    EXPECT_EQ(s.heroHearts, left[i]) << "strike " << i + 1;
    hearts = s.heroHearts;
    // Carrying f over is what makes the third strike burn. With a fresh kFireCycle each time, no
    // strike in this loop would.
    f = s.f;
  }
  // Without the cycle the count never runs down.
  EXPECT_EQ(strike(5, kFireCycle, false, 2).f, kFireCycle);
  // Hearts stop at 0.
  EXPECT_EQ(strike(1, 1, true, 2).heroHearts, 0);
}

// These "defence" values are the hearts one normal strike costs the hero, so a smaller number is
// better for him.
TEST(KestrumBattleRules, DefenceAndAttackValues) {
  EXPECT_EQ(zako02Defence(1), 2);
  EXPECT_EQ(zako02Defence(4), 1);  // at least 1
  EXPECT_EQ(zako01Defence(1, false), 4);
  EXPECT_EQ(zako01Defence(5, false), 1);  // below 1 it is 1 ...
  EXPECT_EQ(zako01Defence(5, true), 0);   // ... unless the panda is there
  struct Row {
    bool sword, armour, orb;
    long long att, def;
  };
  // Sword and orb add 1 each to the attack, giving 0 to 2. The boss's strike ignores the sword: it
  // costs 1 with armour and orb, 2 with the armour alone, 3 with the orb alone and 6 with neither.
  const Row rows[] = {{true, true, true, 2, 1},   {false, true, true, 1, 1},
                      {true, false, true, 2, 3},  {false, false, true, 1, 3},
                      {true, true, false, 1, 2},  {false, true, false, 0, 2},
                      {true, false, false, 1, 6}, {false, false, false, 0, 6}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message()
                 << "sword " << r.sword << " armour " << r.armour << " orb " << r.orb);
    EXPECT_EQ(bossAttack(r.sword, r.orb), r.att);
    EXPECT_EQ(bossDefence(r.armour, r.orb), r.def);
  }
}

TEST(KestrumBattleRules, WholeExchanges) {
  struct Row {
    const char* fight;
    // att is what one hit takes from the enemy, def what one normal strike takes from the hero.
    double heroHearts, enemyHearts, att, def;
    bool fire;
    bool wins;
    double left;
    // strikes counts the enemy's strikes with the burning ones included; fireStrikes is the part
    // of them that burned.
    int strikes, fireStrikes;
  };
  // The hero hits first and a beaten enemy does not strike back, so 8 hearts against attack 1 mean
  // 8 hits and 7 strikes. The unhurt zako01 at defence 1 takes the hero from 6 to 5, 4, 1 and, cut
  // off at zero, 0: four strikes, the third with fire. With the panda a strike costs 0 and fire
  // leaves it at 0. Attack 0 can never win, so that exchange ends when the hero's hearts do.
  const Row rows[] = {
      {"zako03 against attack 1", 3, 2, 1, 1, false, true, 2, 1, 0},
      {"zako02 against attack 1, defence 1", 6, 4, 1, 2, false, false, 0, 3, 0},
      {"zako02 against attack 2", 6, 4, 2, 2, false, true, 4, 1, 0},
      {"unhurt zako01 with the panda", 6, 8, 1, 0, true, true, 6, 7, 2},
      {"unhurt zako01, defence 1", 6, 8, 1, 1, true, false, 0, 4, 1},
      {"wounded zako01 with the panda", 4, 6, 1, 0, true, true, 4, 5, 1},
      {"wounded zako01, defence 4", 6, 6, 1, 1, true, false, 0, 4, 1},
      {"boss: sword, armour, orb", 6, 12, 2, 1, false, true, 1, 5, 0},
      {"boss: sword and orb, no armour", 6, 12, 2, 3, false, false, 0, 2, 0},
      {"boss: sword, no orb", 6, 16, 1, 2, false, false, 0, 3, 0},
      {"boss: no sword, no orb (every hit a miss)", 6, 16, 0, 6, false, false, 0, 1, 0},
      {"a hit larger than what is left", 1, 1, 3, 1, false, true, 1, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.fight);
    const Outcome o = fight(r.heroHearts, r.enemyHearts, r.att, r.def, r.fire);
    EXPECT_EQ(o.heroWins, r.wins);
    EXPECT_EQ(o.heroHearts, r.left);
    EXPECT_EQ(o.strikes, r.strikes);
    EXPECT_EQ(o.fireStrikes, r.fireStrikes);
  }
}

}  // namespace
}  // namespace yt::kestrum::battle
