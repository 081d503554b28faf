// The matcher of stated scenario expectations.
#include "tests/support/trace_expect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace yt::expect {
namespace {

const std::string kTrace =
    "0 screen fobrel\n"
    "9 se vorn.s_se p_ok\n"
    "30 bgm Lv1\n"
    "30 se vorn.s_se p_push\n"
    "37 text vorn.panel.p5.junban_txt 01\n"
    "48 se vorn.s_se shutsugen\n"
    "76 se vorn.s_se p_push\n"
    "83 text vorn.panel.p3.junban_txt 02\n"
    "195 show vorn.all.p1 FOBREL_ITEM1 24 non\n"
    "200 text vorn.title Lv. MAX\n";

// One run of the matcher: what names the case when it fails, and expectations holds a whole file's
// text, one expectation per line.
struct Case {
  const char* what;
  const char* expectations;
  const char* failure;  // a part of the message, or "" when it must pass
};

// A plain line may match after a gap, but only later than the match before it. "@30" asks for that
// very tick, and "+7" for seven ticks after the previous match, or after the start if there is
// none. "!" forbids a line between its neighbours' matches, "!!" forbids it in the whole trace,
// and "*" stands for exactly one word. For example, p_push matches at tick 30, so "+8" wants tick
// 38 and misses the text at 37.
TEST(TraceExpectations, MatchInOrderWithTicksOnlyWhereStated) {
  const std::vector<Case> cases = {
      {"in order with gaps", "bgm Lv1\ntext vorn.panel.p5.junban_txt 01\nse vorn.s_se shutsugen\n",
       ""},
      {"comments and blank lines", "# the deal\n\nscreen fobrel\n", ""},
      {"out of order", "se vorn.s_se shutsugen\nbgm Lv1\n",
       "x.expect:2: expected line not found: bgm Lv1"},
      {"out of order names the earlier line", "se vorn.s_se shutsugen\nbgm Lv1\n",
       "only before that, at trace line 3"},
      {"a line twice needs it twice", "se vorn.s_se p_ok\nse vorn.s_se p_ok\n", "x.expect:2:"},
      {"the same line twice", "se vorn.s_se p_push\nse vorn.s_se p_push\n", ""},
      {"missing", "se vorn.s_se boo\n", "expected line not found: se vorn.s_se boo"},
      {"names a line like it", "text vorn.panel.p3.junban_txt 03\n",
       "the nearest line like it is trace line 8 \"83 text vorn.panel.p3.junban_txt 02\""},
      {"whole words only", "se vorn.s_se p_\n", "not found"},
      {"a text with spaces", "text vorn.title Lv. MAX\n", ""},
      {"a wildcard word", "show vorn.all.p1 FOBREL_ITEM1 * non\n", ""},
      {"a wildcard is one word", "show vorn.all.p1 * non\n", "not found"},
      {"absolute tick", "@30 se vorn.s_se p_push\n", ""},
      {"wrong absolute tick", "@31 se vorn.s_se p_push\n",
       "at trace line 4 \"30 se vorn.s_se p_push\", at another tick"},
      {"relative tick", "bgm Lv1\n+0 se vorn.s_se p_push\n+7 text vorn.panel.p5.junban_txt 01\n",
       ""},
      {"wrong relative tick", "se vorn.s_se p_push\n+8 text vorn.panel.p5.junban_txt 01\n",
       "(8 ticks after the previous match, at tick 38)"},
      {"tick relative to the start", "+9 se vorn.s_se p_ok\n", ""},
      {"forbidden in its gap", "bgm Lv1\n! se vorn.s_se p_ok\nse vorn.s_se shutsugen\n", ""},
      {"forbidden found in its gap",
       "se vorn.s_se p_ok\n! se vorn.s_se p_push\nse vorn.s_se shutsugen\n",
       "x.expect:2: line that must not appear: se vorn.s_se p_push"},
      {"forbidden before the first", "! bgm Lv1\nse vorn.s_se p_push\n",
       "from the start of the trace"},
      {"forbidden after the last", "se vorn.s_se shutsugen\n! se vorn.s_se p_push\n",
       "to the end of the trace"},
      {"forbidden after the last, absent", "se vorn.s_se p_push\n! bgm Lv1\n", ""},
      {"forbidden anywhere", "se vorn.s_se shutsugen\n!! bgm Lv1\n", "must appear nowhere"},
      {"forbidden with a wildcard", "!! se * boo\n", ""},
      {"malformed tick", "@x bgm Lv1\n", "x.expect:1: '@' must be followed by a tick count"},
      {"an empty forbidden line", "!! \n", "x.expect:1: a forbidden line without its text"},
      {"'!' without a space", "!bgm Lv1\n", "x.expect:1: '!' and '!!' must be followed by a space"},
  };
  for (const Case& c : cases) {
    std::string failure = checkTrace(kTrace, c.expectations, "x.expect");
    // The empty string needs a branch of its own: find("") succeeds in any message, so the search
    // below would accept every failure.
    if (std::string(c.failure).empty()) {
      EXPECT_EQ(failure, "") << c.what;
    } else {
      EXPECT_NE(failure.find(c.failure), std::string::npos) << c.what << ": got\n" << failure;
    }
  }
}

TEST(TraceExpectations, AFailureShowsTheTraceAroundItsPlace) {
  std::string failure = checkTrace(kTrace, "se vorn.s_se p_push\nse vorn.s_se boo\n", "x.expect");
  EXPECT_NE(failure.find(
                "looked for after trace line 4 \"30 se vorn.s_se p_push\", matched by x.expect:1"),
            std::string::npos)
      << failure;
  // The last matched line is marked with ">", while its neighbours are padded to keep the numbers
  // aligned.
  EXPECT_NE(failure.find(" >4: 30 se vorn.s_se p_push\n"), std::string::npos) << failure;
  EXPECT_NE(failure.find("  5: 37 text vorn.panel.p5.junban_txt 01\n"), std::string::npos)
      << failure;
  // An empty trace has no lines to show around the place, so the message says so instead.
  EXPECT_NE(checkTrace("", "bgm Lv1\n").find("(the trace is empty)"), std::string::npos);
}

}  // namespace
}  // namespace yt::expect
