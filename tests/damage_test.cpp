// Redrawing only what changed: the damaged areas, and that a partial redraw
// gives the same pixels as drawing the whole stage.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "frontend/render/render.h"
#include "frontend/render/shown_copies.h"
#include "runtime/damage.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

using namespace yt;

namespace {

ClipPtr box(const std::string& name, Rect r, Color c) {
  auto b = std::make_shared<Clip>();
  b->setName(name);
  b->addShape(Shape::rect(r, c, rgb(0x000000), 2));
  return b;
}

bool contains(const std::vector<Rect>& areas, Point p) {
  for (const Rect& a : areas) {
    if (a.contains(p)) return true;
  }
  return false;
}

class Damage : public ::testing::Test {
 protected:
  void SetUp() override {
    Stage::reset();
    root = std::make_shared<Clip>();
    a = box("a", {0, 0, 40, 40}, rgb(0xcc2222));
    a->setPosition(20, 20);
    b = box("b", {0, 0, 40, 40}, rgb(0x2222cc));
    b->setPosition(400, 700);
    root->addChild(a);
    root->addChild(b);
    stage().setRoot(root);
    damage::setTracking(true);
    damage::take();  // the first frame draws everything
  }
  void TearDown() override {
    damage::setTracking(false);
    Stage::reset();
  }
  ClipPtr root, a, b;
};

TEST_F(Damage, AMoveDamagesTheOldAndNewPlaceOnly) {
  EXPECT_TRUE(damage::take().empty());
  a->setPosition(100, 20);
  auto areas = damage::take();
  EXPECT_TRUE(contains(areas, {30, 30}));   // where it was
  EXPECT_TRUE(contains(areas, {130, 30}));  // where it is
  EXPECT_FALSE(contains(areas, {420, 720}));
  EXPECT_TRUE(damage::take().empty());
}

TEST_F(Damage, FarApartChangesStaySeparateAndSettersWithTheSameValueDamageNothing) {
  a->setAlpha(0.5);
  b->setRotation(10);
  auto areas = damage::take();
  EXPECT_EQ(areas.size(), 2u);
  double total = 0;
  for (const Rect& r : areas) total += r.w * r.h;
  EXPECT_LT(total, 480.0 * 800 / 10);
  a->setAlpha(0.5);
  a->setPosition(20, 20);
  EXPECT_TRUE(damage::take().empty());

  ColorTransform dark;
  dark.rMul = dark.gMul = dark.bMul = 0.5;
  a->setColorTransform(dark);
  EXPECT_TRUE(contains(damage::take(), {30, 30}));
  a->setColorTransform(dark);
  EXPECT_TRUE(damage::take().empty());

  // The same drawing again: nothing changes, not even the drawing's version.
  uint64_t version = a->drawingVersion();
  a->setShapes(std::vector<Shape>(a->shapes()));
  EXPECT_TRUE(damage::take().empty());
  EXPECT_EQ(a->drawingVersion(), version);
  a->setShapes({Shape::rect({0, 0, 40, 40}, rgb(0x22cc22))});
  EXPECT_TRUE(contains(damage::take(), {30, 30}));
  EXPECT_NE(a->drawingVersion(), version);
}

// Under a hidden or fully transparent clip nothing shows, so nothing there
// is damage until that clip shows again; a clip's own visibility and alpha
// are damage as ever.
TEST_F(Damage, ChangesUnderAHiddenOrTransparentClipShowOnlyWithIt) {
  auto group = std::make_shared<Clip>();
  root->addChild(group);
  ClipPtr c = box("c", {0, 0, 20, 20}, rgb(0x22cc22));
  c->setPosition(200, 200);
  group->addChild(c);
  damage::take();

  struct Case {
    const char* what;
    std::function<void(bool)> show;
  } cases[] = {
      {"hidden", [&](bool on) { group->setVisible(on); }},
      {"transparent", [&](bool on) { group->setAlpha(on ? 1 : 0); }},
  };
  double y = 200;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    k.show(false);
    EXPECT_TRUE(contains(damage::take(), {210, y + 10}));  // where it was
    y += 100;
    c->setPosition(200, y);
    c->setShapes({Shape::rect({0, 0, 20, 30}, rgb(0x22cc22))});
    c->setScale(y / 200);
    EXPECT_TRUE(damage::take().empty());
    k.show(true);
    EXPECT_TRUE(contains(damage::take(), {210, y + 10}));  // where it shows now
  }

  // Its own visibility: hidden, moved, shown where it is now.
  c->setVisible(false);
  EXPECT_TRUE(contains(damage::take(), {210, y + 10}));
  c->setPosition(100, 600);
  EXPECT_TRUE(damage::take().empty());
  c->setVisible(true);
  EXPECT_TRUE(contains(damage::take(), {110, 610}));
  c->setAlpha(0);
  EXPECT_TRUE(contains(damage::take(), {110, 610}));
  c->setPosition(300, 600);
  EXPECT_TRUE(damage::take().empty());
  c->setAlpha(0.5);
  EXPECT_TRUE(contains(damage::take(), {310, 610}));
}

TEST_F(Damage, RemovingAddingAndNewRootsAreDamage) {
  root->removeChild(*b);
  EXPECT_TRUE(contains(damage::take(), {420, 720}));
  root->addChild(b);
  EXPECT_TRUE(contains(damage::take(), {420, 720}));
  stage().setRoot(std::make_shared<Clip>());
  auto areas = damage::take();
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_DOUBLE_EQ(areas[0].w, kStageWidth);
}

// The drawing side may say that a clip that has only moved still shows as
// it was drawn; a clip changed in any other way is damage all the same.
TEST_F(Damage, OnlyAClipThatHasOnlyMovedCanBeLeftAsItShows) {
  const damage::ShowsAsDrawn asDrawn = [](const Clip&) { return true; };
  struct Case {
    const char* what;
    std::function<void()> change;
    bool damage;
  } cases[] = {
      {"moved", [&] { a->setPosition(21, 20); }, false},
      {"moved by its placement",
       [&] {
         a->setTransform({22, 21, 1, 1, 0, 1});
       },
       false},
      {"moved twice", [&] { a->setX(23), a->setY(22); }, false},
      {"moved and faded", [&] { a->setPosition(24, 20), a->setAlpha(0.5); }, true},
      {"faded back and moved", [&] { a->setAlpha(1), a->setPosition(25, 20); }, true},
      {"moved and turned by its placement",
       [&] {
         a->setTransform({26, 20, 1, 1, 5, 1});
       },
       true},
      {"moved and swapped with another", [&] { a->setX(27), root->swapChildren(*a, *b); }, true},
      {"moved and given new shapes",
       [&] {
         a->setX(28);
         a->setShapes({Shape::rect({0, 0, 40, 40}, rgb(0x22cc22))});
       },
       true},
      {"moved and removed", [&] { a->setX(29), root->removeChild(*a); }, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    k.change();
    EXPECT_EQ(!damage::take(asDrawn).empty(), k.damage);
  }
  // Without the drawing side's word a move is damage as ever.
  b->setPosition(401, 700);
  EXPECT_TRUE(contains(damage::take(), {420, 720}));
}

// Draws the areas grown to whole pixels, as the window does; whether there
// were any.
bool drawDamage(cairo_t* cr, render::Look look, render::ShownCopies& shown) {
  std::vector<Rect> px;
  for (const Rect& r : damage::take([&shown](const Clip& c) { return shown.showsAsPainted(c); })) {
    double x0 = std::floor(r.x) - 1, y0 = std::floor(r.y) - 1;
    px.push_back({x0, y0, std::ceil(r.x + r.w) + 1 - x0, std::ceil(r.y + r.h) + 1 - y0});
  }
  render::drawStageAreas(cr, px, look, &shown);
  return !px.empty();
}

// A target drawn whole once, then redrawn by the damaged areas only.
class PartialRedraw : public Damage, public ::testing::WithParamInterface<render::Look> {
 protected:
  void TearDown() override {
    if (pc_) cairo_destroy(pc_);
    cairo_surface_destroy(partial_);
    Damage::TearDown();
  }
  void drawWhole() {
    pc_ = cairo_create(partial_);
    render::drawStage(pc_, GetParam(), &shown_);
    damage::take();
  }
  bool redrawDamage() { return drawDamage(pc_, GetParam(), shown_); }
  // The target against the stage drawn whole afresh.
  void expectSameAsAWholeRedraw() {
    cairo_surface_t* whole = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 480, 800);
    cairo_t* wc = cairo_create(whole);
    render::drawStage(wc, GetParam());
    cairo_destroy(wc);
    cairo_surface_flush(partial_);
    cairo_surface_flush(whole);
    int stride = cairo_image_surface_get_stride(whole);
    EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(partial_),
                          cairo_image_surface_get_data(whole), size_t(stride) * 800),
              0);
    cairo_surface_destroy(whole);
  }

 private:
  cairo_surface_t* partial_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 480, 800);
  cairo_t* pc_ = nullptr;
  render::ShownCopies shown_;
};

// Vectors (snapshots) and cached bitmaps (the window) alike.
INSTANTIATE_TEST_SUITE_P(Looks, PartialRedraw,
                         ::testing::Values(render::Look::Exact, render::Look::Cached),
                         [](const auto& info) {
                           return info.param == render::Look::Exact ? "Exact" : "Cached";
                         });

TEST_P(PartialRedraw, GivesTheSamePixelsAsAWholeOne) {
  auto label = std::make_shared<TextField>();
  label->setName("label");
  label->setPosition(200, 300);
  label->setBox(120, TextField::Align::Center);
  label->setText("Lvl.3");
  root->addChild(label);
  auto inner = box("inner", {-10, -10, 20, 20}, rgb(0x22aa22));
  inner->setPosition(30, 30);
  a->addChild(inner);

  drawWhole();

  // A frame of changes of every kind.
  a->setPosition(150, 60);
  inner->setScale(1.7);
  b->setVisible(false);
  label->setText("Lvl.MAX and more words that wrap");
  root->addChild(box("new", {0, 0, 30, 30}, rgb(0xaaaa22)));
  a->setColorTransform({1, 1, 1, 1, 60, 0, 0, 0});
  redrawDamage();

  expectSameAsAWholeRedraw();
}

// A partial redraw passes over subtrees that draw nowhere near it: one that
// changed deep down, was moved or scaled by a clip above it, or changed
// while hidden is drawn where it is now.
TEST_P(PartialRedraw, PassesOverOnlyWhatDrawsNowhereNearIt) {
  auto nest = std::make_shared<Clip>();
  nest->setPosition(100, 500);
  nest->setScale(2);  // bitmaps drawn at whole scales are copied, never resampled
  root->addChild(nest);
  auto inner = std::make_shared<Clip>();
  inner->setPosition(40, 10);
  nest->addChild(inner);
  auto deep = box("deep", {0, 0, 30, 30}, rgb(0x8844aa));
  inner->addChild(deep);
  auto hidden = std::make_shared<Clip>();
  hidden->setPosition(250, 100);
  hidden->setVisible(false);
  root->addChild(hidden);
  auto inside = box("inside", {0, 0, 50, 20}, rgb(0x22aaaa));
  hidden->addChild(inside);

  drawWhole();

  struct Step {
    const char* what;
    std::function<void()> make;
  } steps[] = {
      {"a change beside a resting nest", [&] { a->setPosition(140, 560); }},
      {"a deep child grows",
       [&] {
         deep->setShapes({Shape::rect({-20, 0, 90, 60}, rgb(0x44aa88))});
       }},
      {"a deep child moves far", [&] { deep->setPosition(120, -150); }},
      {"the nest moves", [&] { nest->setPosition(60, 420); }},
      {"the middle shrinks", [&] { inner->setScale(0.5); }},
      {"a child added deep down",
       [&] {
         inner->addChild(box("more", {50, 50, 20, 20}, rgb(0xdd8800)));
       }},
      {"a hidden clip's child moves, then it shows",
       [&] {
         inside->setPosition(60, 300);
         hidden->setVisible(true);
       }},
      {"it fades out", [&] { hidden->setAlpha(0); }},
      {"its child moves while it is transparent", [&] { inside->setPosition(-200, 150); }},
      {"it shows again", [&] { hidden->setAlpha(1); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.make();
    redrawDamage();
    expectSameAsAWholeRedraw();
  }
}

// A backdrop opaque over the top half: there the white under the stage may
// be left out, below it the white must still cover what was drawn before.
TEST_P(PartialRedraw, AnOpaqueBackdropHidesWhatIsBeneathOnlyWhereItLies) {
  auto back = std::make_shared<Clip>();
  back->setName("back");
  back->setShapes({Shape::rect({0, 0, 480, 400}, rgb(0x88ccee)),
                   Shape::ellipse({-60, 300, 300, 160}, rgb(0x55aa55)),
                   Shape::ellipse({250, 320, 300, 150}, rgb(0x449944)),
                   Shape::rect({0, 380, 480, 20}, rgb(0x336633))});
  root->addChildAt(back, 0);
  b->setPosition(300, 420);  // below the backdrop, over the ellipses' edge

  drawWhole();

  for (int frame = 0; frame < 3; ++frame) {
    a->setPosition(60 + 25 * frame, 200 + 3.5 * frame);  // within the backdrop
    b->setPosition(300 - 30 * frame, 420 + 40 * frame);  // leaving it
    redrawDamage();
  }
  a->setPosition(120, 150);  // only within the backdrop: it is copied, not laid over
  redrawDamage();
  back->setAlpha(0.5);  // no longer hides anything
  a->setPosition(10, 10);
  redrawDamage();

  expectSameAsAWholeRedraw();
}

// Cached, a drawing is copied on whole pixels: moved by less than takes it
// to other pixels it shows as it was and is not redrawn; vectors are drawn
// where they are, to a fraction of a pixel, and are redrawn at every move.
// Whatever else changes about the copy, it is redrawn.
TEST_P(PartialRedraw, ACopyMovedLessThanAPixelIsLeftAsItShows) {
  const bool cached = GetParam() == render::Look::Cached;
  auto cloud = std::make_shared<Clip>();
  cloud->setShapes({Shape::ellipse({0, 0, 60, 30}, rgb(0xffffff), rgb(0x8899aa), 2),
                    Shape::ellipse({20, -12, 36, 28}, rgb(0xf4f4ff))});
  cloud->setPosition(100.2, 300.2);
  root->addChild(cloud);
  auto flat = std::make_shared<Clip>();  // a plain rectangle: drawn as vectors
  flat->addShape(Shape::rect({0, 0, 30, 10}, rgb(0x336699)));
  flat->setPosition(300.2, 200);
  root->addChild(flat);
  a->setPosition(140, 290);  // over the cloud's right end

  drawWhole();

  struct Step {
    const char* what;
    std::function<void()> make;
    bool redrawn;  // when cached
  } steps[] = {
      {"a fifth of a pixel", [&] { cloud->setPosition(100.4, 300.4); }, false},
      {"a twentieth more", [&] { cloud->setPosition(100.45, 300.45); }, false},
      {"past the half", [&] { cloud->setPosition(100.55, 300.45); }, true},
      {"back a twentieth", [&] { cloud->setPosition(100.5, 300.45); }, false},
      {"a fifth and new colours",
       [&] {
         cloud->setPosition(100.7, 300.45);
         cloud->setColorTransform({1, 1, 1, 1, 0, 0, 40, 0});
       },
       true},
      {"in its new colours, a fifth", [&] { cloud->setPosition(100.9, 300.45); }, false},
      {"a fifth, a neighbour over it fades",
       [&] { cloud->setPosition(101.1, 300.45), a->setAlpha(0.5); }, true},
      {"swapped under the neighbour", [&] { root->swapChildren(*cloud, *a); }, true},
      {"a fifth and fades", [&] { cloud->setPosition(101.3, 300.45), cloud->setAlpha(0.8); }, true},
      // Its parts overlap: faded, they are drawn as vectors, each faded alone.
      {"faded, a fifth", [&] { cloud->setPosition(101.45, 300.45); }, true},
      {"a fifth with a child of its own",
       [&] {
         cloud->setAlpha(1);
         cloud->setPosition(101.25, 300.45);
         cloud->addChild(box("puff", {0, 0, 10, 10}, rgb(0xdddddd)));
       },
       true},
      {"with its child, a fifth", [&] { cloud->setPosition(101.05, 300.45); }, true},
      {"vectors, a fifth", [&] { flat->setPosition(300.4, 200); }, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.make();
    EXPECT_EQ(redrawDamage(), step.redrawn || !cached);
    expectSameAsAWholeRedraw();
  }
}

}  // namespace
