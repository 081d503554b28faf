// The timeline rules the games rely on: scripts on entry, go-to timing, child
// spans, looping, tick order and safe removal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/library.h"
#include "runtime/stage.h"

using namespace yt;

namespace {

std::vector<std::string> g_log;

void note(const Clip& c, const std::string& what) { g_log.push_back(c.name() + ":" + what); }

// Five frames, each logging its entry; stops at 5.
const Timeline& fiveFrames() {
  static const Timeline t = [] {
    Timeline tl(5);
    tl.label("a", 1).label("mid", 3).stop(5);
    for (int f = 1; f <= 5; ++f) tl.code(f, [f](Clip& c) { note(c, std::to_string(f)); });
    return tl;
  }();
  return t;
}

struct Logger : Clip {
  Logger() : Clip(fiveFrames()) {}
};

// A parent whose frames 2 and 3 place a Logger child named "kid".
const Timeline& parentTimeline() {
  static const Timeline t = [] {
    Timeline tl(6);
    tl.child("TEST_LOGGER", "kid", 2, 3);
    for (int f = 1; f <= 6; ++f) tl.code(f, [f](Clip& c) { note(c, std::to_string(f)); });
    return tl;
  }();
  return t;
}

struct Parent : Clip {
  Parent() : Clip(parentTimeline()) {}
};

RegisterClip<Logger> regLogger("TEST_LOGGER");
RegisterClip<Parent> regParent("TEST_PARENT");

class Timelines : public ::testing::Test {
 protected:
  void SetUp() override {
    Stage::reset();
    g_log.clear();
    root = std::make_shared<Clip>();
    root->setName("root");
    stage().setRoot(root);
  }
  void TearDown() override { Stage::reset(); }

  template <class T>
  std::shared_ptr<T> add(const std::string& name) {
    auto c = std::make_shared<T>();
    c->setName(name);
    root->addChild(c);
    stage().tick();  // its first frame runs in this tick's script phase
    return c;
  }

  ClipPtr root;
};

TEST_F(Timelines, ScriptRunsOnEveryWayOfEnteringAFrame) {
  struct Case {
    const char* how;
    std::function<void(Clip&)> act;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"play", [](Clip&) { stage().tick(); }, {"c:2"}},
      {"goto and stop", [](Clip& c) { c.gotoAndStop(4); }, {"c:4"}},
      {"goto label", [](Clip& c) { c.gotoAndPlay("mid"); }, {"c:3"}},
      {"next frame", [](Clip& c) { c.nextFrame(); }, {"c:2"}},
      {"previous frame",
       [](Clip& c) {
         c.gotoAndStop(3);
         c.prevFrame();
       },
       {"c:3", "c:2"}},
      {"to the frame shown", [](Clip& c) { c.gotoAndStop(1); }, {}},
      {"to the frame shown after a move",
       [](Clip& c) {
         c.gotoAndStop(3);
         c.gotoAndPlay(3);
       },
       {"c:3"}},
  };
  for (const auto& k : cases) {
    SetUp();
    auto c = add<Logger>("c");
    ASSERT_EQ(g_log, std::vector<std::string>{"c:1"}) << k.how;
    g_log.clear();
    k.act(*c);
    EXPECT_EQ(g_log, k.expected) << k.how;
  }
}

TEST_F(Timelines, PlayingClipLoopsToFrameOneAndStopsWhereTheTimelineSays) {
  auto c = add<Logger>("c");
  for (int i = 0; i < 4; ++i) stage().tick();
  EXPECT_EQ(c->currentFrame(), 5);
  EXPECT_FALSE(c->isPlaying());  // frame 5 stops
  c->play();
  stage().tick();
  EXPECT_EQ(c->currentFrame(), 1);
  EXPECT_EQ(g_log.back(), "c:1");  // the first frame's script runs again
  EXPECT_EQ(c->currentLabel(), "a");
  c->gotoAndStop(4);
  EXPECT_EQ(c->currentLabel(), "mid");  // the last label at or before the frame
}

// The frame loop passes over subtrees where nothing plays: whatever comes
// to play in one moves on from the next frame, however it came to.
TEST_F(Timelines, WhatComesToPlayUnderClipsAtRestMovesOn) {
  auto holder = add<Clip>("holder");  // one frame: never moves on
  auto kid = std::make_shared<Logger>();
  kid->setName("kid");
  holder->addChild(kid);
  for (int i = 0; i < 6; ++i) stage().tick();  // plays 1 to 5, stops at 5
  ASSERT_FALSE(kid->isPlaying());
  kid->setPosition(10, 10);  // moved at rest: still nothing plays
  stage().tick();
  g_log.clear();
  stage().tick();
  EXPECT_TRUE(g_log.empty());

  kid->play();
  stage().tick();
  kid->gotoAndStop(3);
  stage().tick();
  kid->gotoAndPlay(3);  // the frame shown: plays on from it
  stage().tick();
  EXPECT_EQ(g_log, (std::vector<std::string>{"kid:1", "kid:3", "kid:4"}));

  // A playing clip moved under the clips at rest, and one that a span of a
  // parent stopped on its frame creates.
  auto mover = add<Logger>("mover");
  kid->stop();
  stage().tick();
  g_log.clear();
  holder->addChild(mover);
  auto parent = std::make_shared<Parent>();
  parent->setName("p");
  holder->addChild(parent);
  stage().tick();
  parent->gotoAndStop(2);
  stage().tick();
  EXPECT_EQ(g_log,
            (std::vector<std::string>{"mover:3", "p:1", "p:2", "kid:1", "mover:4", "kid:2"}));
}

TEST_F(Timelines, GoToFromOutsideRunsTheDestinationBeforeReturning) {
  auto c = add<Logger>("c");
  g_log.clear();
  c->gotoAndStop("mid");
  g_log.push_back("after call");
  EXPECT_EQ(g_log, (std::vector<std::string>{"c:3", "after call"}));
}

TEST_F(Timelines, GoToFromTheClipsOwnScriptRunsAfterTheScriptReturns) {
  static const Timeline tl = [] {
    Timeline t(4);
    t.code(2, [](Clip& c) {
      note(c, "2 begins");
      c.gotoAndStop(4);
      note(c, "2 ends");
    });
    t.code(4, [](Clip& c) { note(c, "4"); });
    return t;
  }();
  struct Self : Clip {
    Self() : Clip(tl) {}
  };
  auto c = add<Self>("s");
  stage().tick();
  EXPECT_EQ(g_log, (std::vector<std::string>{"s:2 begins", "s:2 ends", "s:4"}));
  EXPECT_EQ(c->currentFrame(), 4);
}

TEST_F(Timelines, ChildSpanIsCreatedAnewOnReentryAndKeptWithin) {
  auto p = add<Parent>("p");
  EXPECT_EQ(p->child("kid"), nullptr);
  g_log.clear();
  stage().tick();  // frame 2: the child appears after its parent's script
  Clip* first = p->child("kid");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(g_log, (std::vector<std::string>{"p:2", "kid:1"}));
  stage().tick();  // frame 3: the same child, advanced
  EXPECT_EQ(p->child("kid"), first);
  EXPECT_EQ(first->currentFrame(), 2);
  stage().tick();  // frame 4: left the span
  EXPECT_EQ(p->child("kid"), nullptr);
  g_log.clear();
  p->gotoAndStop(2);  // re-entered from outside: a new child whose first frame runs again
  ASSERT_NE(p->child("kid"), nullptr);
  EXPECT_EQ(p->child("kid")->currentFrame(), 1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"p:2", "kid:1"}));
  p->gotoAndStop(3);  // moving within the span keeps it
  EXPECT_EQ(p->child("kid")->currentFrame(), 1);
}

TEST_F(Timelines, ParentsAdvanceBeforeChildrenInDepthOrder) {
  auto a = std::make_shared<Logger>();
  a->setName("a");
  auto b = std::make_shared<Logger>();
  b->setName("b");
  auto inner = std::make_shared<Logger>();
  inner->setName("inner");
  a->addChild(inner);
  root->addChild(a);
  root->addChild(b);
  stage().tick();
  g_log.clear();
  stage().tick();
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:2", "inner:2", "b:2"}));
}

TEST_F(Timelines, AClipAddedByCodeStartsAtTheEndOfTheScriptPhase) {
  static const Timeline tl = [] {
    Timeline t(3);
    t.code(2, [](Clip& c) {
      auto fresh = std::make_shared<Logger>();
      fresh->setName("fresh");
      c.addChild(fresh);
      note(c, "2");
    });
    return t;
  }();
  struct Maker : Clip {
    Maker() : Clip(tl) {}
  };
  auto m = add<Maker>("m");
  g_log.clear();
  stage().tick();
  EXPECT_EQ(g_log, (std::vector<std::string>{"m:2", "fresh:1"}));
  EXPECT_EQ(m->child("fresh")->currentFrame(), 1);
  stage().tick();
  EXPECT_EQ(m->child("fresh")->currentFrame(), 2);
}

TEST_F(Timelines, AClipRemovedByItsOwnScriptStopsAdvancing) {
  static const Timeline tl = [] {
    Timeline t(4);
    t.code(2, [](Clip& c) {
      c.removeFromParent();
      c.set("still", true);  // its members stay valid to use
      note(c, "gone");
    });
    t.code(3, [](Clip& c) { note(c, "3"); });
    return t;
  }();
  struct Leaver : Clip {
    Leaver() : Clip(tl) {}
  };
  std::weak_ptr<Leaver> weak;
  {
    auto l = add<Leaver>("l");
    weak = l;
  }
  stage().tick();
  stage().tick();
  EXPECT_EQ(g_log, (std::vector<std::string>{"l:gone"}));
  EXPECT_TRUE(weak.expired());  // freed once nothing holds it
}

TEST_F(Timelines, RemovingAClipEarlierInTheTickSkipsItsScript) {
  auto a = add<Logger>("a");
  auto b = add<Logger>("b");
  stage().addFrameListener(*root, "drop b", [&] { root->removeChild(*b); });
  g_log.clear();
  stage().tick();
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:3"}));
  EXPECT_FALSE(b->onStage());
}

TEST_F(Timelines, FrameListenersRunInOrderAndMayRemoveThemselves) {
  std::vector<std::string> order;
  stage().addFrameListener(*root, "a", [&] { order.push_back("a"); });
  stage().addFrameListener(*root, "b", [&] {
    order.push_back("b");
    stage().removeFrameListener(*root, "b");
    stage().addFrameListener(*root, "late", [&] { order.push_back("late"); });
  });
  stage().addFrameListener(*root, "c", [&] {
    order.push_back("c");
    stage().removeFrameListener(*root, "a");
  });
  stage().addFrameListener(*root, "a", [&] { order.push_back("a twice"); });  // counts once
  stage().tick();
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
  order.clear();
  stage().tick();
  EXPECT_EQ(order, (std::vector<std::string>{"c", "late"}));
}

TEST_F(Timelines, FrameListenerOfAClipOffTheTreeDoesNothing) {
  auto c = add<Logger>("c");
  int calls = 0;
  stage().addFrameListener(*c, "count", [&] { ++calls; });
  stage().tick();
  root->removeChild(*c);
  stage().tick();
  EXPECT_EQ(calls, 1);
  c.reset();  // its owner is gone: the listener is dropped
  stage().tick();
  EXPECT_EQ(calls, 1);
}

TEST_F(Timelines, SpanTweenMovesTheChildOverItsFrames) {
  static const Timeline tl = [] {
    Timeline t(5);
    t.child("TEST_LOGGER", "mover", 1, 5, Transform::at(0, 0), Transform::at(100, 40).faded(0));
    return t;
  }();
  struct Tweened : Clip {
    Tweened() : Clip(tl) {}
  };
  auto t = add<Tweened>("t");
  t->gotoAndStop(3);
  Clip* m = t->child("mover");
  ASSERT_NE(m, nullptr);
  EXPECT_DOUBLE_EQ(m->x(), 50);
  EXPECT_DOUBLE_EQ(m->y(), 20);
  EXPECT_DOUBLE_EQ(m->alpha(), 0.5);
}

TEST_F(Timelines, ChildrenKeepDepthOrderAndFindByPath) {
  auto a = std::make_shared<Clip>();
  a->setName("a");
  auto b = std::make_shared<Clip>();
  b->setName("b");
  auto c = std::make_shared<Clip>();
  c->setName("c");
  root->addChild(a);
  root->addChild(b);
  root->addChildAt(c, 99);  // clamped to the top
  EXPECT_EQ(root->childIndex(*c), 2);
  root->addChildAt(c, -5);  // clamped to the bottom
  EXPECT_EQ(root->childIndex(*c), 0);
  root->swapChildren(*a, *b);
  EXPECT_EQ(root->children()[1].get(), b.get());
  auto leaf = std::make_shared<Clip>();
  leaf->setName("leaf");
  b->addChild(leaf);
  EXPECT_EQ(root->find("b.leaf"), leaf.get());
  EXPECT_EQ(root->find("b.nothing"), nullptr);
  EXPECT_EQ(root->find("b..leaf"), nullptr);
  EXPECT_EQ(leaf->path(), "b.leaf");
}

// A parent's entering script that sends the child its span just created:
// the child's first frame still runs once, before the go-to, and only once.
TEST_F(Timelines, ANewSpanChildSentOnByItsParentRunsItsFirstFrameOnce) {
  struct Case {
    const char* where;
    int to;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"to another frame", 4, {"p:2", "kid:1", "kid:4"}},
      {"to its first frame", 1, {"p:2", "kid:1"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.where);
    SetUp();
    static int target;
    target = k.to;
    static const Timeline tl = [] {
      Timeline t(3);
      t.child("TEST_LOGGER", "kid", 2, 3).stop(2);
      t.code(2, [](Clip& c) {
        note(c, "2");
        c.child("kid")->gotoAndStop(target);
      });
      return t;
    }();
    struct Sender : Clip {
      Sender() : Clip(tl) {}
    };
    auto p = add<Sender>("p");
    g_log.clear();
    stage().tick();
    EXPECT_EQ(g_log, k.expected);
  }
}

// Code of a clip that is running when a script of another clip removes it
// (a child's script calling its parent, which takes itself off the tree)
// runs on a clip that is still whole; it is freed after the tick.
TEST_F(Timelines, AClipRemovedWhileItsMethodRunsStaysWholeUntilTheTickEnds) {
  struct Holder : Clip {
    void leave() {
      removeFromParent();
      g_log.push_back(weak_from_this().expired() ? "freed" : "whole");
    }
  };
  static const Timeline kidTl = Timeline().stop(1).code(1, [](Clip& c) {
    static_cast<Holder*>(c.parent())->leave();
  });
  struct Kid : Clip {
    Kid() : Clip(kidTl) {}
  };
  std::weak_ptr<Holder> weak;
  {
    auto holder = std::make_shared<Holder>();
    holder->setName("holder");
    holder->addChild(std::make_shared<Kid>());
    root->addChild(holder);
    weak = holder;
  }
  stage().tick();
  EXPECT_EQ(g_log, std::vector<std::string>{"whole"});
  EXPECT_TRUE(weak.expired());
}

// A child added by code to a clip that is not yet on the tree starts once
// its parent is put there, even if a tick passed in between.
TEST_F(Timelines, AChildAddedOffTheTreeStartsWhenItsParentArrives) {
  auto box = std::make_shared<Clip>();
  auto kid = std::make_shared<Logger>();
  kid->setName("kid");
  box->addChild(kid);
  stage().tick();  // the kid is not on the tree yet: passed over
  root->addChild(box);
  stage().tick();
  EXPECT_EQ(g_log, std::vector<std::string>{"kid:1"});
}

}  // namespace
