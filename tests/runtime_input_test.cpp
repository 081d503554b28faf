// Pointer input: hit tests through transforms and overlays, listeners, clicks
// and dragging.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/stage.h"
#include "runtime/text_field.h"

using namespace yt;

namespace {

// The rectangle is in the clip's own coordinates and the clip stays at its default position, so a
// test may place it afterwards.
ClipPtr box(const std::string& name, Rect r) {
  auto c = std::make_shared<Clip>();
  c->setName(name);
  c->addShape(Shape::rect(r, rgb(0xff0000)));
  return c;
}

class Input : public ::testing::Test {
 protected:
  void SetUp() override {
    // The stage outlives a single test, so listeners, drags and the tree of the previous one are
    // dropped first.
    Stage::reset();
    root = std::make_shared<Clip>();
    stage().setRoot(root);
  }
  void TearDown() override { Stage::reset(); }
  // Press and release at one point, with no move or tick in between.
  void tapAt(Point p) {
    stage().pointerDown(p);
    stage().pointerUp(p);
  }
  ClipPtr root;
};

TEST_F(Input, HitTestFollowsNestedTransforms) {
  auto outer = std::make_shared<Clip>();
  outer->setName("outer");
  outer->setPosition(100, 100);
  outer->setScale(2);
  auto inner = box("inner", {0, 0, 10, 10});
  inner->setPosition(5, 0);
  outer->addChild(inner);
  root->addChild(outer);

  struct Case {
    Point p;
    Clip* expected;
  };
  // The inner square spans 5..15 by 0..10 in outer's space; doubled and shifted by 100 it covers
  // 110..130 by 100..120. The two misses lie just left and just right of it.
  const Case cases[] = {{{111, 101}, inner.get()},
                        {{129, 119}, inner.get()},
                        {{105, 105}, nullptr},
                        {{131, 105}, nullptr}};
  for (const auto& c : cases) EXPECT_EQ(stage().hitTest(c.p), c.expected) << c.p.x << "," << c.p.y;

  outer->setRotation(90);  // (x, y) -> (-y, x) around the clip's origin
  // Turned, the square covers 80..100 by 110..130 on the stage, so the point that hit before now
  // misses.
  EXPECT_EQ(stage().hitTest({95, 115}), inner.get());
  EXPECT_EQ(stage().hitTest({111, 101}), nullptr);
  EXPECT_EQ(inner->stageToLocal(inner->localToStage({3, 4})).x, 3);

  outer->setVisible(false);
  // The inner clip is itself still visible; hiding its parent is enough to take it out of the hit
  // test.
  EXPECT_EQ(stage().hitTest({95, 115}), nullptr);
}

TEST_F(Input, OverlaysCoverOrLetTapsThrough) {
  auto button = box("button", {0, 0, 100, 100});
  int clicks = 0;
  button->addListener(PointerEvent::Click, "click", [&] { ++clicks; });
  root->addChild(button);
  auto overlay = std::make_shared<Clip>();
  overlay->addChild(box("art", {0, 0, 200, 200}));
  // Added last, so it lies above the button.
  root->addChild(overlay);

  tapAt({50, 50});
  EXPECT_EQ(clicks, 0);  // covered

  overlay->setMouseEnabled(false);
  // Both switches are needed: the first takes out the overlay itself, the second the art inside
  // it.
  overlay->setMouseChildren(false);
  tapAt({50, 50});
  EXPECT_EQ(clicks, 1);  // an overlay off for itself and its children lets it through

  overlay->setMouseEnabled(true);  // children count as the overlay's own area
  // The art is still barred from being a target, so its area answers with the overlay instead.
  EXPECT_EQ(stage().hitTest({50, 50}), overlay.get());
}

TEST_F(Input, EventsBubbleAndListenersCountOnce) {
  auto button = std::make_shared<Clip>();
  // The art has no listeners. The tap lands on it and the events reach the button above it in the
  // tree.
  auto art = box("art", {0, 0, 50, 50});
  button->addChild(art);
  root->addChild(button);
  std::vector<std::string> seen;
  button->addListener(PointerEvent::Press, "p", [&] { seen.push_back("press"); });
  // The same event and id as the line before, so this handler is not added and "press again" does
  // not show up in the log.
  button->addListener(PointerEvent::Press, "p", [&] { seen.push_back("press again"); });
  button->addListener(PointerEvent::Release, "r", [&] { seen.push_back("release"); });
  button->addListener(PointerEvent::Click, "c", [&] {
    seen.push_back("click");
    button->removeListener(PointerEvent::Click, "c");  // a handler may remove itself
  });
  tapAt({10, 10});
  tapAt({10, 10});
  // The second tap brings no click, since the handler took itself off during the first.
  EXPECT_EQ(seen, (std::vector<std::string>{"press", "release", "click", "press", "release"}));
}

TEST_F(Input, AClickNeedsPressAndReleaseOnTheSameTarget) {
  auto a = box("a", {0, 0, 50, 50});
  auto b = box("b", {100, 0, 50, 50});
  int clicks = 0;
  a->addListener(PointerEvent::Click, "c", [&] { ++clicks; });
  b->addListener(PointerEvent::Click, "c", [&] { ++clicks; });
  root->addChild(a);
  root->addChild(b);
  stage().pointerDown({10, 10});
  stage().pointerUp({110, 10});
  EXPECT_EQ(clicks, 0);
  tapAt({110, 10});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Input, TextFieldsNeverTakeThePointer) {
  auto under = box("under", {0, 0, 100, 100});
  root->addChild(under);
  auto text = std::make_shared<TextField>();
  text->setText("hello");
  text->setBox(100, TextField::Align::Left);
  // The text lies above the box at the tested point, yet the box is the one found.
  root->addChild(text);
  EXPECT_EQ(stage().hitTest({10, 10}), under.get());
}

TEST_F(Input, DragFollowsIsBoundedFindsTheDropTargetAndEndsOnRemoval) {
  auto target = box("target", {200, 200, 100, 100});
  root->addChild(target);
  auto piece = box("piece", {-10, -10, 20, 20});
  piece->setPosition(50, 50);
  root->addChild(piece);

  // The grab point is 5 right of and 2 below the piece's origin. With that offset kept, moving to
  // (65, 62) puts the piece at (60, 60).
  stage().pointerDown({55, 52});
  stage().startDrag(*piece, false);
  stage().pointerMove({65, 62});
  EXPECT_DOUBLE_EQ(piece->x(), 60);  // keeps the grab offset
  EXPECT_DOUBLE_EQ(piece->y(), 60);
  stage().pointerMove({250, 250});
  // The dragged piece lies above the target under the pointer, so the search must pass over the
  // piece itself.
  EXPECT_EQ(stage().dropTarget(), target.get());
  stage().stopDrag();

  // With the centre locked the old grab offset plays no part: the pointer at (250, 30) asks for
  // exactly that position, and the bounds cut x to 100.
  stage().startDrag(*piece, true, Rect{0, 0, 100, 100});
  stage().pointerMove({250, 30});
  EXPECT_DOUBLE_EQ(piece->x(), 100);  // centre locked, clamped to the bounds
  EXPECT_DOUBLE_EQ(piece->y(), 30);

  // The drag is not stopped by hand; taking the piece off the stage must end it, and the next move
  // must leave the piece where it was.
  root->removeChild(*piece);
  stage().pointerMove({20, 20});
  EXPECT_EQ(stage().dragged(), nullptr);
  EXPECT_DOUBLE_EQ(piece->x(), 100);
}

TEST_F(Input, ReleaseListenersHearEveryReleaseAfterTheClickAndSkipOwnersOffStage) {
  auto button = box("button", {0, 0, 50, 50});
  root->addChild(button);
  auto owner = std::make_shared<Clip>();
  root->addChild(owner);
  std::vector<std::string> heard;
  button->addListener(PointerEvent::Click, "c", [&] { heard.push_back("click"); });
  // The owner has no shape and is not hit by the taps; it merely ties the listener to a clip that
  // must be on stage.
  stage().addReleaseListener(*owner, "up", [&] { heard.push_back("up"); });
  stage().addReleaseListener(*owner, "up", [&] { heard.push_back("twice"); });  // counts once
  tapAt({10, 10});
  stage().pointerDown({10, 10});
  stage().pointerUp({-40, 900});  // over no clip, off the stage
  // The first tap gives "click" then "up"; the release off the stage adds just "up", as it does
  // not end on the button.
  EXPECT_EQ(heard, (std::vector<std::string>{"click", "up", "up"}));
  EXPECT_TRUE(stage().hasReleaseListener(*owner, "up"));

  root->removeChild(*owner);
  heard.clear();
  tapAt({10, 10});
  EXPECT_EQ(heard, std::vector<std::string>{"click"});
  // The owner returns first, so the silence after the next tap comes from the removal and not from
  // the owner being off stage. That tap also misses the button, leaving the log as it was.
  root->addChild(owner);
  stage().removeReleaseListener(*owner, "up");
  tapAt({100, 100});
  EXPECT_EQ(heard, std::vector<std::string>{"click"});
}

TEST_F(Input, CoversPointFollowsTheShapeNotItsBox) {
  auto disc = std::make_shared<Clip>();
  disc->addShape(Shape::circle(0, 0, 70, 0));  // never drawn, still a shape
  disc->setPosition(200, 200);
  root->addChild(disc);
  EXPECT_TRUE(disc->coversPoint({260, 200}));
  // This point is 69 from the centre, just within the radius of 70.
  EXPECT_TRUE(disc->coversPoint({200, 131}));
  // 60 across and 60 down is about 84.9 from the centre.
  EXPECT_FALSE(disc->coversPoint({260, 260}));  // inside the box, outside the disc
  disc->setScale(0.5);
  // Halving the scale leaves a radius of 35, so a point 60 away is no longer covered.
  EXPECT_FALSE(disc->coversPoint({260, 200}));
  auto hidden = box("hidden", {0, 0, 10, 10});
  hidden->setVisible(false);
  root->addChild(hidden);
  EXPECT_FALSE(hidden->coversPoint({5, 5}));
}

TEST(ColorTransform, ComposesDownTheTree) {
  // The values run as four multipliers, then four offsets, with red first in both groups.
  ColorTransform parent{0.5, 1, 1, 1, 10, 0, 0, 0};
  ColorTransform child{1, 0, 1, 1, 100, 20, 0, 0};
  ColorTransform both = parent * child;
  // red: (c*1 + 100)*0.5 + 10 ; green: c*0 + 20
  EXPECT_DOUBLE_EQ(both.rMul, 0.5);
  // The child's offset is scaled by the parent before the parent's own is added: 100 * 0.5 + 10 =
  // 60.
  EXPECT_DOUBLE_EQ(both.rOff, 60);
  EXPECT_DOUBLE_EQ(both.gMul, 0);
  EXPECT_DOUBLE_EQ(both.gOff, 20);
  EXPECT_TRUE(ColorTransform{}.identity());
}

}  // namespace
