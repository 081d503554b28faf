// The renderer: shapes, placement, alpha, colour transforms, visibility and
// text, checked on the pixels of a stage snapshot.
#include <cairo.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "frontend/render/render.h"
#include "runtime/clip.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

using namespace yt;

namespace {

struct Pixel {
  int r = 0, g = 0, b = 0;
};

// A PNG read back with cairo.
class Png {
 public:
  // On a failed read cairo returns an error surface rather than null, so destroying it is still
  // valid and ok() tells the outcome.
  explicit Png(const std::string& file) : s_(cairo_image_surface_create_from_png(file.c_str())) {}
  ~Png() { cairo_surface_destroy(s_); }
  // The destructor gives up the surface reference, so a copied Png would release the same one
  // twice.
  Png(const Png&) = delete;
  Png& operator=(const Png&) = delete;
  bool ok() const { return cairo_surface_status(s_) == CAIRO_STATUS_SUCCESS; }
  int width() const { return cairo_image_surface_get_width(s_); }
  int height() const { return cairo_image_surface_get_height(s_); }
  // No bounds check: callers must keep x and y inside the image.
  Pixel at(int x, int y) const {
    // The stride is in bytes and may exceed width * 4, so the row is found first and then indexed
    // as 32-bit pixels.
    const unsigned char* row = cairo_image_surface_get_data(s_) +
                               y * cairo_image_surface_get_stride(s_);
    // Cairo keeps a pixel as a native-endian word with red in bits 16 to 23, green in 8 to 15 and
    // blue in 0 to 7; 0x00FF0000 reads as r = 255.
    uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
    return {int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF)};
  }
  // Pixels in the box that are not the white background.
  int inked(int x0, int y0, int x1, int y1) const {
    // The right and bottom limits are exclusive: a box from 20 to 460 covers columns 20 to 459.
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += isInk(at(x, y));
    return n;
  }
  // Leftmost and rightmost inked columns in the box (-1 when none).
  std::pair<int, int> inkColumns(int x0, int y0, int x1, int y1) const {
    int lo = -1, hi = -1;
    for (int x = x0; x < x1; ++x) {
      for (int y = y0; y < y1; ++y) {
        if (!isInk(at(x, y))) continue;
        // Columns are visited left to right, so the first inked one fixes lo while hi keeps moving
        // to the latest.
        if (lo < 0) lo = x;
        hi = x;
        // One inked pixel settles the column.
        break;
      }
    }
    return {lo, hi};
  }
  // One channel below 200 is enough, so pure red counts as ink while faint smoothed edges near
  // white do not.
  static bool isInk(Pixel p) { return p.r < 200 || p.g < 200 || p.b < 200; }

 private:
  cairo_surface_t* s_;
};

std::string tempPng(const std::string& name) {
  // The process id keeps test runs going on at the same time from overwriting each other's files.
  return ::testing::TempDir() + "render_test_" + std::to_string(getpid()) + "_" + name + ".png";
}

ClipPtr clipAt(double x, double y, std::vector<Shape> shapes = {}) {
  auto c = std::make_shared<Clip>();
  c->setPosition(x, y);
  c->setShapes(std::move(shapes));
  return c;
}

std::shared_ptr<TextField> textAt(double x, double y, const std::string& text, double width,
                                  TextField::Align align, double size = 28) {
  auto t = std::make_shared<TextField>();
  t->setPosition(x, y);
  t->setText(text);
  t->setSize(size);
  t->setColor(rgb(0x000000));
  t->setBox(width, align);
  return t;
}

// One stage showing every feature in its own area.
ClipPtr sceneRoot() {
  auto root = std::make_shared<Clip>();
  // Scaled to nothing: must draw nothing and spoil nothing drawn after it.
  auto flat = clipAt(0, 0, {Shape::rect({0, 0, 480, 800}, rgb(0x00ff00))});
  // The clip covers the whole stage in green and lies beneath the rest, so if it were drawn the
  // white background probe at (10, 10) would show it.
  flat->setScale(0);
  root->addChild(flat);
  // Nonsense numbers draw nothing sensible but spoil nothing either.
  auto nowhere = clipAt(std::nan(""), 0, {Shape::rect({0, 0, 480, 800}, rgb(0x00ff00))});
  root->addChild(nowhere);
  // Position, box width, font size and colour transform are checked together here: the width and
  // size are not numbers, and an infinite green offset joins them below.
  auto odd = textAt(0, 780, "odd", std::nan(""), TextField::Align::Center, std::nan(""));
  ColorTransform nonsense;
  nonsense.rMul = std::nan("");
  nonsense.gOff = HUGE_VAL;
  odd->setColorTransform(nonsense);
  odd->addShape(Shape::rect({0, 0, 4, 4}, rgb(0x00ff00)));
  root->addChild(odd);

  root->addChild(clipAt(0, 0, {Shape::rect({20, 20, 100, 60}, rgb(0xff0000))}));

  // A child draws above its parent's own shapes.
  auto below = clipAt(150, 20, {Shape::rect({0, 0, 60, 60}, rgb(0xff0000))});
  // The child covers 180..240 by 50..110 and overlaps its parent in 180..210 by 50..80; the probe
  // at (195, 65) lies in that overlap.
  below->addChild(clipAt(30, 30, {Shape::rect({0, 0, 60, 60}, rgb(0x0000ff))}));
  root->addChild(below);

  // Nested placement: (300,20) scaled 2, then (10,10): a 20x20 square lands at 320..360, 40..80.
  auto scaled = clipAt(300, 20);
  scaled->setScale(2);
  scaled->addChild(clipAt(10, 10, {Shape::rect({0, 0, 20, 20}, rgb(0x00a000))}));
  root->addChild(scaled);

  // Turned 90 degrees about (100,200): an 80x20 bar lands at 80..100, 200..280.
  auto turned = clipAt(100, 200, {Shape::rect({0, 0, 80, 20}, rgb(0x000000))});
  turned->setRotation(90);
  root->addChild(turned);

  // Alpha multiplies down the tree: 0.5 * 0.5 of black over white.
  auto faded = clipAt(200, 200);
  faded->setAlpha(0.5);
  auto fadedChild = clipAt(0, 0, {Shape::rect({0, 0, 60, 60}, rgb(0x000000))});
  // The black ends up at 0.25 opacity, which over white leaves 255 * 0.75, about 191.
  fadedChild->setAlpha(0.5);
  faded->addChild(fadedChild);
  root->addChild(faded);

  // Colour transforms compose: the child's blackens, then the parent's adds red.
  auto reddening = clipAt(300, 200);
  ColorTransform addRed;
  addRed.rOff = 255;
  reddening->setColorTransform(addRed);
  auto blackening = clipAt(0, 0, {Shape::rect({0, 0, 60, 60}, rgb(0xffffff))});
  ColorTransform black;
  // Order matters: white * 0 + 255 gives full red, whereas adding red first and multiplying by
  // zero afterwards would leave black.
  black.rMul = black.gMul = black.bMul = 0;
  blackening->setColorTransform(black);
  reddening->addChild(blackening);
  root->addChild(reddening);

  // A tint: white halved, blue offset.
  auto tinted = clipAt(380, 200, {Shape::rect({0, 0, 60, 60}, rgb(0xffffff))});
  ColorTransform tint;
  tint.rMul = tint.gMul = tint.bMul = 0.5;
  // Red and green come to about 128; blue is 127.5 + 128 = 255.5, which has to stop at 255 instead
  // of wrapping round.
  tint.bOff = 128;
  tinted->setColorTransform(tint);
  root->addChild(tinted);

  // Invisible: nothing of it or its visible child is drawn.
  auto hidden = clipAt(20, 320, {Shape::rect({0, 0, 80, 80}, rgb(0x00ff00))});
  hidden->addChild(clipAt(0, 0, {Shape::rect({0, 0, 40, 40}, rgb(0x0000ff))}));
  hidden->setVisible(false);
  root->addChild(hidden);

  // The probes sit close to the edges. The rounded corner's arc is centred on (150, 350) with
  // radius 30, and (122, 322) is about 39.6 away. The triangle's long side is x + y = 720, so
  // (330, 330) is inside and (395, 395) outside.
  root->addChild(clipAt(0, 0,
                        {Shape::roundRect({120, 320, 80, 80}, 30, rgb(0x0000ff)),
                         Shape::ellipse({220, 320, 80, 40}, rgb(0xff0000)),
                         Shape::polygon({{320, 320}, {400, 320}, {320, 400}}, rgb(0x00a000)),
                         Shape::line({{20, 430}, {200, 430}}, rgb(0x000000), 10),
                         Shape::rect({250, 420, 60, 60}, 0, rgb(0x0000ff), 6)}));

  auto text = textAt(20, 500, "Hello 日本語", 440, TextField::Align::Left);
  // The name lets the text-change test fetch this field from the root.
  text->setName("hello");
  root->addChild(text);
  root->addChild(textAt(20, 560, "Right", 440, TextField::Align::Right));
  root->addChild(textAt(20, 620, "Mid", 440, TextField::Align::Center));
  auto redText = textAt(20, 680, "Red text", 440, TextField::Align::Left);
  redText->setColorTransform(addRed);
  root->addChild(redText);
  return root;
}

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The stage is shared by the whole process, so it is cleared before a new tree goes in and
    // again in TearDown.
    Stage::reset();
    stage().setRoot(sceneRoot());
    // Named after the running test, so tests of this fixture do not share a file.
    file_ = tempPng(::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override {
    std::remove(file_.c_str());
    Stage::reset();
  }
  // Renders the current stage and overwrites the test's file on every call. The Png holds its own
  // decoded pixels, so an earlier one stays valid after a later call. The checks are EXPECT
  // because gtest's ASSERT macros cannot be used in a function that returns a value.
  std::unique_ptr<Png> snapshot() {
    std::string why;
    EXPECT_TRUE(render::snapshotPng(file_, why)) << why;
    auto png = std::make_unique<Png>(file_);
    EXPECT_TRUE(png->ok());
    return png;
  }
  std::string file_;
};

struct Expect {
  const char* what;
  int x, y;
  Pixel colour;
};

TEST_F(RenderTest, DrawsShapesWherePlacedWithAlphaAndColourTransforms) {
  auto png = snapshot();
  // The size must be settled before the table is read, since Png::at() does not check its
  // coordinates.
  ASSERT_EQ(png->width(), 480);
  ASSERT_EQ(png->height(), 800);
  const Pixel white{255, 255, 255}, red{255, 0, 0}, blue{0, 0, 255}, green{0, 160, 0},
      black{0, 0, 0};
  const Expect table[] = {
      {"background", 10, 10, white},
      {"plain rect after a zero-scaled clip", 70, 50, red},
      {"parent's own shape", 160, 30, red},
      {"child above its parent's shape", 195, 65, blue},
      {"nested scaled child", 340, 60, green},
      {"just outside the nested child", 315, 35, white},
      {"just outside the nested child (right)", 365, 60, white},
      {"rotated bar", 90, 260, black},
      {"where the bar would be unrotated", 150, 210, white},
      {"alpha 0.5 * 0.5 of black", 230, 230, {191, 191, 191}},
      {"composed colour transforms", 330, 230, red},
      {"tint", 410, 230, {128, 128, 255}},
      {"invisible clip", 60, 360, white},
      {"invisible clip's visible child", 20, 320, white},
      {"rounded rect centre", 160, 360, blue},
      {"rounded rect's cut corner", 122, 322, white},
      {"ellipse centre", 260, 340, red},
      {"ellipse's bounding-box corner", 222, 322, white},
      {"triangle inside", 330, 330, green},
      {"triangle outside the hypotenuse", 395, 395, white},
      {"thick line", 100, 430, black},
      {"beside the line", 100, 445, white},
      {"outline stroke", 250, 450, blue},
      {"inside an unfilled outline", 280, 450, white},
  };
  for (const Expect& e : table) {
    Pixel p = png->at(e.x, e.y);
    // The tolerance of 4 absorbs rounding: half of 255 may land on 127 or 128.
    EXPECT_NEAR(p.r, e.colour.r, 4) << e.what;
    EXPECT_NEAR(p.g, e.colour.g, 4) << e.what;
    EXPECT_NEAR(p.b, e.colour.b, 4) << e.what;
  }
}

TEST_F(RenderTest, DrawsTextInItsBoxAndAlignment) {
  auto png = snapshot();
  EXPECT_GT(png->inked(20, 500, 460, 550), 200) << "Latin and Japanese text";
  // The limit is exclusive, so columns 0 to 18 are checked and column 19 is left as a margin for
  // smoothed glyph edges.
  EXPECT_EQ(png->inked(0, 500, 19, 550), 0) << "nothing left of the box";

  auto [rightLo, rightHi] = png->inkColumns(20, 560, 480, 610);
  // With no ink the column is -1, so a missing text fails here as well.
  EXPECT_GT(rightLo, 300) << "right-aligned text sits at the right of its box";
  // The box starts at 20 and is 440 wide, so it ends at 460.
  EXPECT_LE(rightHi, 460);

  auto [midLo, midHi] = png->inkColumns(20, 620, 480, 670);
  // Stops here when nothing was drawn, as the midpoint of -1 and -1 would only give a misleading
  // failure below.
  ASSERT_GE(midLo, 0);
  // The middle of the box is 20 + 440 / 2 = 240; the margin of 10 allows for uneven space beside
  // the glyphs.
  EXPECT_NEAR((midLo + midHi) / 2.0, 240, 10) << "centred text sits in the middle of its box";

  // Black text under a red offset shows red; no dark pixel remains.
  int reddish = 0, dark = 0;
  for (int y = 680; y < 730; ++y) {
    for (int x = 20; x < 460; ++x) {
      Pixel p = png->at(x, y);
      reddish += p.r > 200 && p.g < 80 && p.b < 80;
      // Smoothed edges do not count as dark: the offset holds red at full strength while green and
      // blue fade towards white.
      dark += p.r < 100;
    }
  }
  EXPECT_GT(reddish, 50);
  EXPECT_EQ(dark, 0);
}

TEST_F(RenderTest, FollowsTextChangesBetweenFrames) {
  // The cast is unchecked, so "hello" has to remain a TextField in sceneRoot().
  auto* field = static_cast<TextField*>(stage().root()->child("hello"));
  field->setText("i");
  auto narrow = snapshot()->inkColumns(20, 500, 460, 550);
  field->setText("WWWWWWWW");
  auto wide = snapshot()->inkColumns(20, 500, 460, 550);
  // The + 1 turns a column difference into a width, so a letter one column wide still counts as 1.
  // An "i" on columns 30 to 32 is 3 wide, and the long text must then spread over more than 12.
  EXPECT_GT(wide.second - wide.first, 4 * (narrow.second - narrow.first + 1));
  field->setSize(10);
  auto small = snapshot()->inkColumns(20, 500, 460, 550);
  EXPECT_LT(small.second - small.first, wide.second - wide.first);
  field->setText("");
  // An emptied field must leave none of its former glyphs behind.
  EXPECT_EQ(snapshot()->inked(20, 500, 460, 550), 0);
}

TEST(RenderFonts, JapaneseFallsBackToTheJapaneseFont) {
  // The default map belongs to pango and is not released here, unlike the context and layout made
  // below.
  PangoFontMap* map = pango_cairo_font_map_get_default();
  PangoContext* ctx = pango_font_map_create_context(map);
  PangoLayout* layout = pango_layout_new(ctx);
  PangoFontDescription* font = pango_font_description_from_string(render::kFontFamily);
  // An absolute size is given in pango units, so 20 device units are 20 * PANGO_SCALE.
  pango_font_description_set_absolute_size(font, 20 * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, "Ab日本語", -1);
  std::vector<std::string> families;
  // Pango splits a line into runs where the font changes, so the runs show which font served which
  // characters. The line belongs to the layout and must be read before the layout is released.
  for (GSList* run = pango_layout_get_line_readonly(layout, 0)->runs; run; run = run->next) {
    auto* item = static_cast<PangoGlyphItem*>(run->data)->item;
    PangoFontDescription* used = pango_font_describe(item->analysis.font);
    // The family string belongs to the description, so it is copied into the vector before the
    // description is freed.
    families.push_back(pango_font_description_get_family(used));
    pango_font_description_free(used);
  }
  pango_font_description_free(font);
  g_object_unref(layout);
  g_object_unref(ctx);
  // One run for "Ab" and one for the Japanese characters; stopping on any other count keeps the
  // indexing below in range. Both fonts named below must be installed where the test runs.
  ASSERT_EQ(families.size(), 2u);
  EXPECT_EQ(families[0], "DejaVu Sans");
  EXPECT_EQ(families[1], "IPAGothic");
}

TEST(RenderSnapshot, FailsWithAReason) {
  Stage::reset();
  std::string why;
  // After the reset no root has been set, so there is nothing to draw.
  EXPECT_FALSE(render::snapshotPng(tempPng("empty"), why));
  EXPECT_FALSE(why.empty());

  stage().setRoot(clipAt(0, 0, {Shape::rect({0, 0, 10, 10}, rgb(0))}));
  // Cleared so that the reason from the first failure cannot satisfy the check below.
  why.clear();
  EXPECT_FALSE(render::snapshotPng("/nonexistent-dir/yattsu/shot.png", why));
  // The reason must name the path that could not be written.
  EXPECT_NE(why.find("/nonexistent-dir/yattsu/shot.png"), std::string::npos) << why;
  Stage::reset();
}

}  // namespace
