// The headless player: script errors, until, tap and the trace.
#include <gtest/gtest.h>

#include <sstream>

#include "runtime/player/player.h"
#include "runtime/player/script.h"
#include "runtime/stage.h"
#include "runtime/trace.h"

using namespace yt;

namespace {

// A root with a button `btn` that traces its clicks and a 3-frame child
// `blink` whose labels are "off" (1) and "on" (3).
struct Fixture {
  // Handed to the Player by run() as its first callback. It resets the stage before building, so
  // clips from an earlier script cannot leak into the next one.
  static void build() {
    // Static because Blink is a local class, and its constructor may not use an automatic variable
    // of build().
    static const Timeline blinkTl = Timeline(4).label("off", 1).label("on", 3);
    struct Blink : Clip {
      Blink() : Clip(blinkTl) {}
    };
    Stage::reset();
    auto root = std::make_shared<Clip>();
    auto btn = std::make_shared<Clip>();
    btn->setName("btn");
    btn->addShape(Shape::rect({10, 10, 40, 40}, rgb(0x00ff00)));
    // Gives the tests something to see: a tap that reaches the button shows up in the output as
    // "<ticks> url clicked".
    btn->addListener(PointerEvent::Click, "c", [] { trace::emit("url", "clicked"); });
    root->addChild(btn);
    auto blink = std::make_shared<Blink>();
    blink->setName("blink");
    blink->setClassName("BLINK");
    root->addChild(blink);
    stage().setRoot(root);
  }
};

struct Outcome {
  int status;
  std::string out, err;
};

Outcome run(const std::string& script) {
  std::ostringstream out, err;
  std::istringstream in(script);
  int status;
  {
    // The inner block destroys the player before the stage is reset and before the two streams it
    // writes to are read.
    player::Player p({Fixture::build, [] { Stage::reset(); }, nullptr, nullptr}, out, err);
    status = p.run(in);
  }
  Stage::reset();
  return {status, out.str(), err.str()};
}

TEST(Player, RunsCommandsAndTracesWithTheTickCount) {
  // Two ticks take blink from frame 1 to frame 3, labelled "on", so the until is already met and
  // adds no ticks: show still reports tick 2.
  Outcome r = run("# comment\n\ntick 2\ntap btn\nuntil blink label on\nshow blink\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "2 url clicked\n2 show blink BLINK 3 on\n");
}

TEST(Player, ErrorsStopWithStatusTwoAfterTheTraceSoFar) {
  struct Case {
    std::string script;
    std::string error;
  };
  // Each script opens with a good tap, which proves that the trace written before the failure
  // survives and that the error counts lines from 1.
  const Case cases[] = {
      {"tap btn\nfly away\n", "error: line 2: unknown command 'fly'\n"},
      {"tap btn\ntick x\n", "error: line 2: bad number 'x'\n"},
      {"tap btn\ntick 0\n", "error: line 2: bad number '0'\n"},
      {"tap btn\ntap nothing.here\n", "error: line 2: no clip at 'nothing.here'\n"},
      {"tap btn\nuntil blink label never within 5\n",
       "error: line 2: 'until blink label never within 5' ran out after 5 frames\n"},
      {"tap btn\nuntil blink gone within 3\n",
       "error: line 2: 'until blink gone within 3' ran out after 3 frames\n"},
      {"tap btn\ndown 1 y\n", "error: line 2: bad number 'y'\n"},
      {"tap btn\nsnapshot x.png\n", "error: line 2: snapshots are not available\n"},
  };
  for (const auto& c : cases) {
    Outcome r = run(c.script);
    EXPECT_EQ(r.status, 2) << c.script;
    EXPECT_EQ(r.out, "0 url clicked\n") << c.script;
    EXPECT_EQ(r.err, c.error) << c.script;
  }
}

TEST(Player, UntilTextKeepsTheRestOfTheLineAndWithin) {
  // The number inside the text stays text; only the trailing "within 30" becomes the count, and
  // the extra space before it is dropped.
  auto p = player::parseLine("until vorn.footer.best_i text 12 drags  within 30");
  ASSERT_TRUE(p.command);
  EXPECT_EQ(p.command->arg, "12 drags");
  EXPECT_EQ(p.command->count, 30);
  auto q = player::parseLine("   until a.b text Lvl.MAX");
  ASSERT_TRUE(q.command);
  EXPECT_EQ(q.command->arg, "Lvl.MAX");
  EXPECT_EQ(q.command->count, player::kDefaultWithin);
}

// The path names a real clip, so the tap succeeds silently; a path that finds no clip ends with
// status 2 instead.
TEST(Player, AClipThatDoesNotListenIgnoresATap) {
  Outcome r = run("tap blink\ntick 1\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
}

}  // namespace

namespace {
TEST(Player, LinesOfOtherWhiteSpaceAreBlank) {
  // A blank line yields neither a command nor an error. "\t\r" is what remains of one that ends in
  // CRLF once it is split at the newline.
  for (const char* blank : {"\v", " \f ", "\t\r"}) {
    auto p = yt::player::parseLine(blank);
    EXPECT_FALSE(p.command);
    EXPECT_TRUE(p.error.empty());
  }
}
}  // namespace
