/*
 * Pins down how a runtime Value compares, converts to an integer, tests as true and prints as
 * text.
 */
#include "runtime/value.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using yt::Value;

TEST(Value, LooseEqualityTable) {
  struct Case {
    Value a, b;
    bool equal;
  };
  // A boolean compares as a number, so true equals 1 and "1"; Value() equals null but not 0 or
  // false.
  const Case cases[] = {
      {true, 1, true},
      {false, 0, true},
      {true, 0, false},
      {Value(), Value(), true},
      {Value(), Value::null(), true},
      {Value(), false, false},
      {Value(), 0, false},
      {Value::null(), 0, false},
      {Value::null(), false, false},
      {Value(), "", false},
      {"MAX", 5, false},
      {"MAX", "MAX", true},
      {"3", 3, true},
      {3, 3.0, true},
      {"Lv1", "Lv1", true},
      {"Lv1", "Lv2", false},
      {true, "1", true},
      {1, Value::List{1}, false},
  };
  // Checked both ways round, since == must be symmetric for mixed types.
  for (const auto& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << c.a.toText() << " vs " << c.b.toText();
    EXPECT_EQ(c.b == c.a, c.equal) << c.b.toText() << " vs " << c.a.toText();
  }
}

TEST(Value, ConversionsNeverWrap) {
  EXPECT_EQ(Value("MAX").toInt(), 0);
  EXPECT_EQ(Value().toInt(), 0);
  EXPECT_EQ(Value(-3).toInt(), -3);
  // Huge doubles clamp to 9e18 either way, inside the 64-bit limit of about 9.22e18; a plain cast
  // would be undefined.
  EXPECT_EQ(Value(1e300).toInt(), 9000000000000000000LL);
  EXPECT_EQ(Value(-1e300).toInt(), -9000000000000000000LL);
  EXPECT_EQ(Value(std::numeric_limits<double>::quiet_NaN()).toInt(), 0);
  EXPECT_EQ(Value(true).toInt(), 1);
  EXPECT_EQ(Value("12").toInt(), 12);
}

TEST(Value, TruthinessAndText) {
  EXPECT_FALSE(Value().truthy());
  EXPECT_FALSE(Value::null().truthy());
  EXPECT_FALSE(Value(0).truthy());
  EXPECT_FALSE(Value("").truthy());
  // Emptiness, not numeric value, decides for strings.
  EXPECT_TRUE(Value("0").truthy());
  EXPECT_TRUE(Value(2).truthy());
  EXPECT_EQ(Value(5).toText(), "5");
  EXPECT_EQ(Value(2.5).toText(), "2.5");
  EXPECT_EQ(Value(true).toText(), "true");
  // Unlike ==, same() keeps 1 and true apart; lists match by content.
  EXPECT_FALSE(Value(1).same(Value(true)));
  EXPECT_TRUE(Value(Value::List{1, "a"}).same(Value::List{1, "a"}));
}
