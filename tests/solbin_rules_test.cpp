// SOLBIN's judging table in process: which children and props come on for
// given scene flags, the predicates' edge cases, and the exclusive pairs
// over many random landscapes.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "games/solbin/solbin_kid_rules.h"
#include "games/solbin/solbin_scene_flags.h"
#include "runtime/clip.h"

namespace yt {
namespace {

using solbin::holds;
using solbin::kidChild;
using solbin::kidChildren;
using solbin::kidProp;
using solbin::kidProps;

// A bare clip carrying the scene flags as variables, enough for conditions to be judged with no
// game running. Nothing is cached: each query walks the rules again, so a test sets a flag and
// asks at once.
struct Landscape {
  Clip vorn;
  Landscape() {
    solbin::resetSceneFlags(vorn);
    vorn.set("m4", 0);
  }
  std::set<int> children() const {
    std::set<int> on;
    for (const auto& r : kidChildren()) {
      if (holds(r.when, vorn)) on.insert(r.number);
    }
    return on;
  }
  std::set<int> props() const {
    std::set<int> on;
    for (const auto& r : kidProps()) {
      if (holds(r.when, vorn)) on.insert(r.number);
    }
    return on;
  }
  // The child must have a rule: kidChild gives null for a number without one, such as 1, and the
  // result is dereferenced unchecked.
  bool comes(int child) const { return holds(kidChild(child)->when, vorn); }
};

TEST(SolbinRules, TableHoldsEveryMemberOnce) {
  EXPECT_EQ(kidChildren().size(), 69u);
  EXPECT_EQ(kidProps().size(), 13u);
  EXPECT_EQ(solbin::kidPredicates().size(), 23u);
  std::set<int> numbers;
  int last = 0;
  for (const auto& r : kidChildren()) {
    // Strictly greater than the number before, starting from 0, so a repeated number fails here as
    // well as one out of order.
    EXPECT_GT(r.number, last) << "ascending child numbers";
    last = r.number;
    EXPECT_EQ(r.decisionFrame, 26);
    numbers.insert(r.number);
  }
  EXPECT_EQ(numbers.size(), 69u);
  for (int row : {6, 7, 8}) EXPECT_EQ(kidProp(row)->decisionFrame, 22) << "prop " << row;
  EXPECT_TRUE(kidProp(3)->restsSecondHerd);
  EXPECT_EQ(kidChild(1), nullptr) << "child 1 has no kid clip";
}

TEST(SolbinRules, ResetLandscapeBringsItsThirteenChildrenAndThreeProps) {
  Landscape l;
  EXPECT_EQ(l.children(), (std::set<int>{3, 20, 31, 36, 63, 64, 67, 84, 105, 116, 126, 127, 139}));
  EXPECT_EQ(l.props(), (std::set<int>{1, 2, 11}));
}

TEST(SolbinRules, DoragoboOnlyAtDiggerLevelOne) {
  Landscape l;
  l.vorn.set("yagura1_ok", true);
  // 0 and 2 are the neighbours of 1, and 7 lies well past it, so a rule reading "at least 1" would
  // fail here.
  for (int m4 : {0, 1, 2, 7}) {
    l.vorn.set("m4", m4);
    EXPECT_EQ(l.comes(106), m4 == 1) << "m4 " << m4;
    EXPECT_EQ(l.props().count(5), m4 == 1 ? 1u : 0u) << "m4 " << m4;
  }
  l.vorn.set("m4", 1);
  // Child 106 came at m4 1 in the loop, so glass_ok alone keeps it away now.
  l.vorn.set("glass_ok", true);
  EXPECT_FALSE(l.comes(106));
}

TEST(SolbinRules, CliffStageThree) {
  Landscape l;
  l.vorn.set("gake_lvl", 3);
  l.vorn.set("bokujou_ok", true);
  EXPECT_TRUE(l.comes(120));
  // 63, 64 and 67 come in the reset landscape, so the two flags set above are what drive them out.
  for (int n : {111, 113, 135, 63, 64, 67}) EXPECT_FALSE(l.comes(n)) << n;
  l.vorn.set("gake_lvl", 1);
  for (int n : {111, 113, 135}) EXPECT_TRUE(l.comes(n)) << n;
}

TEST(SolbinRules, StoredNumbersCompareLoosely) {
  Landscape l;
  l.vorn.set("doubutsu_lvl", "4");  // a number written as text still counts
  EXPECT_TRUE(l.comes(29));
  l.vorn.set("kusa_tunnel", 1);  // 1 counts as true
  // 63 comes in the reset landscape too; its absence shows the 1 was taken as true.
  EXPECT_FALSE(l.comes(63));
}

TEST(SolbinRules, ExclusivePairsOverRandomLandscapes) {
  // A fixed seed repeats the same landscapes on every run, so a failing round can be reproduced.
  std::mt19937 rng(7);
  Landscape l;
  for (int round = 0; round < 3000; ++round) {
    for (const auto& f : solbin::sceneFlags()) {
      // Only boolean flags are tossed here; the levels are drawn below from chosen ranges, the
      // cliff from 0, 1 and 3.
      if (f.reset.isBool()) l.vorn.set(f.name, rng() % 2 == 0);
    }
    const int gake[] = {0, 1, 3};
    l.vorn.set("gake_lvl", gake[rng() % 3]);
    l.vorn.set("doubutsu_lvl", static_cast<int>(rng() % 5));
    l.vorn.set("m4", static_cast<int>(rng() % 4));
    const std::set<int> on = l.children();
    auto both = [&](int a, int b) { return on.count(a) && on.count(b); };
    EXPECT_FALSE(both(138, 139));
    EXPECT_FALSE(both(3, 5));
    EXPECT_FALSE(both(19, 20));
    EXPECT_FALSE(both(31, 37));
    // Stronger than the pairs above: a sum of 1 also fails when neither child comes.
    EXPECT_EQ(on.count(3) + on.count(5), 1u) << "one of 3 and 5 always";
    EXPECT_EQ(on.count(19) + on.count(20), 1u);
    if (l.vorn.get("doubutsu_lvl").toNumber() == 4) {
      EXPECT_FALSE(on.count(138) || on.count(139));
    } else {
      EXPECT_EQ(on.count(138) + on.count(139), 1u);
    }
    // Stops at the first bad round instead of repeating its failure up to 3000 times.
    if (testing::Test::HasFailure()) break;
  }
}

TEST(SolbinRules, MalformedConditionsAreRefused) {
  EXPECT_THROW(solbin::parseCondition("kids_nobody_F"), std::invalid_argument);
  // The trailing "&" leaves an empty term, which is refused, not dropped.
  EXPECT_THROW(solbin::parseCondition("ike_ok & "), std::invalid_argument);
  EXPECT_NO_THROW(solbin::parseCondition("!kids_camp_F & gake_lvl=0"));
}

}  // namespace
}  // namespace yt
