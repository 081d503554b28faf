// Painting clips' own drawings from cached bitmaps: the pixels match drawing
// the vectors (within resampling) after changes of every kind, and the
// bitmaps are kept, shared and let go as they should be.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "frontend/render/raster_cache.h"
#include "frontend/render/render.h"
#include "runtime/clip.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

using namespace yt;

namespace {

// A window-sized target drawn at `scale` device pixels per stage unit.
class Target {
 public:
  explicit Target(double scale)
      : scale_(scale),
        s_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(kStageWidth * scale),
                                      int(kStageHeight * scale))) {}
  ~Target() { cairo_surface_destroy(s_); }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

  void draw(render::Look look) {
    cairo_t* cr = cairo_create(s_);
    cairo_scale(cr, scale_, scale_);
    render::drawStage(cr, look);
    cairo_destroy(cr);
    cairo_surface_flush(s_);
  }
  int width() const { return cairo_image_surface_get_width(s_); }
  int height() const { return cairo_image_surface_get_height(s_); }
  uint32_t at(int x, int y) const {
    const unsigned char* row = cairo_image_surface_get_data(s_) +
                               y * cairo_image_surface_get_stride(s_);
    return reinterpret_cast<const uint32_t*>(row)[x];
  }

 private:
  double scale_;
  cairo_surface_t* s_;
};

int channelDifference(uint32_t p, uint32_t q) {
  int most = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    most = std::max(most, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
  }
  return most;
}

// Resampling a bitmap softens its edges, and one painted on whole pixels
// stands up to half a pixel from the vectors: a pixel is off only where no
// pixel next to it in the other picture comes close to it.
struct Difference {
  int worst = 0;  // the largest channel difference, pixel for pixel
  int off = 0;    // pixels unlike any of their neighbours in the other picture
};

Difference compare(const Target& a, const Target& b) {
  Difference d;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      uint32_t p = a.at(x, y);
      int direct = channelDifference(p, b.at(x, y));
      d.worst = std::max(d.worst, direct);
      if (direct <= 24) continue;
      int nearest = 255;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          int qx = std::clamp(x + dx, 0, b.width() - 1), qy = std::clamp(y + dy, 0, b.height() - 1);
          nearest = std::min(nearest, channelDifference(p, b.at(qx, qy)));
        }
      }
      d.off += nearest > 24;
    }
  }
  return d;
}

std::shared_ptr<Clip> art(const std::string& name, double x, double y) {
  auto c = std::make_shared<Clip>();
  c->setName(name);
  c->setPosition(x, y);
  c->setShapes({Shape::ellipse({-40, -25, 80, 50}, rgb(0x3399ff), rgb(0x003366), 3),
                Shape::roundRect({-20, -10, 40, 20}, 6, rgb(0xffcc00), rgb(0x663300), 2)});
  return c;
}

class RasterCache : public ::testing::Test {
 protected:
  void SetUp() override {
    Stage::reset();
    render::clearRasters();
    root = std::make_shared<Clip>();
    root->addChild(std::make_shared<Clip>())
        .setShapes({Shape::rect({0, 0, 480, 800}, rgb(0xeef4e0))});
    cloud = art("cloud", 120, 120);
    root->addChild(cloud);
    leaf = art("leaf", 330, 160);
    leaf->setRotation(20);
    root->addChild(leaf);
    label = std::make_shared<TextField>();
    label->setPosition(40, 260);
    label->setBox(400, TextField::Align::Center);
    label->setSize(30);
    label->setBold(true);
    label->setColor(rgb(0x802020));
    label->setText("Lvl.3 レベル");
    root->addChild(label);
    // Its two parts overlap: faded, it must look as its parts faded one by one.
    twins = std::make_shared<Clip>();
    twins->setPosition(240, 420);
    twins->setShapes({Shape::circle(-15, 0, 40, rgb(0xcc3333), rgb(0x000000), 2),
                      Shape::circle(15, 0, 40, rgb(0x33cc33), rgb(0x000000), 2)});
    root->addChild(twins);
    // The same drawing twice: one bitmap serves both.
    root->addChild(art("copy1", 100, 600));
    root->addChild(art("copy2", 300, 640));
    stage().setRoot(root);
  }
  void TearDown() override {
    Stage::reset();
    render::clearRasters();
  }

  // Draws the stage both ways at `scale` and checks they agree.
  void expectSameAsVectors(double scale, const std::string& after) {
    Target cached(scale), exact(scale);
    cached.draw(render::Look::Cached);
    exact.draw(render::Look::Exact);
    Difference d = compare(cached, exact);
    EXPECT_LE(d.off, cached.width() * cached.height() / 400)
        << after << ": the worst differs by " << d.worst;
  }

  ClipPtr root, cloud, leaf, twins;
  std::shared_ptr<TextField> label;
};

TEST_F(RasterCache, PaintsTheSamePixelsAsTheVectorsAfterChangesOfEveryKind) {
  expectSameAsVectors(1, "the first frame");
  ASSERT_GT(render::rasterStats().bitmaps, 0u) << "the cached look must use bitmaps";

  struct Change {
    const char* what;
    std::function<void()> make;
  } changes[] = {
      {"a new shape",
       [&] {
         cloud->addShape(Shape::polygon({{-30, 20}, {30, 20}, {0, 50}}, rgb(0x208020)));
       }},
      {"other shapes",
       [&] {
         leaf->setShapes({Shape::ellipse({-30, -30, 60, 60}, rgb(0xff00ff), rgb(0), 4)});
       }},
      {"new text", [&] { label->setText("Lvl.MAX and words that wrap onto a second line"); }},
      {"a text colour", [&] { label->setColor(rgb(0x2020a0)); }},
      {"a move by a fraction of a pixel", [&] { cloud->setPosition(160.37, 131.6); }},
      {"a turn", [&] { leaf->setRotation(47); }},
      {"a small scale", [&] { cloud->setScale(1.04); }},
      {"a scale past a step", [&] { leaf->setScale(1.6); }},
      {"a squash", [&] { cloud->setScaleY(0.7); }},
      {"an alpha", [&] { cloud->setAlpha(0.4); }},
      {"an alpha on overlapping parts", [&] { twins->setAlpha(0.5); }},
      {"an alpha on a parent", [&] { root->setAlpha(0.8); }},
      {"a colour transform",
       [&] {
         leaf->setColorTransform({0.5, 0.5, 0.5, 1, 100, 0, 60, 0});
       }},
      {"a parent's colour transform",
       [&] {
         root->setColorTransform({1, 0.2, 1, 1, 0, 40, 0, 0});
       }},
  };
  for (const Change& c : changes) {
    c.make();
    expectSameAsVectors(1, c.what);
  }
  render::RasterStats before = render::rasterStats();
  expectSameAsVectors(2, "a new window scale");
  expectSameAsVectors(3, "another window scale");
  EXPECT_GT(render::rasterStats().rasterized, before.rasterized);
}

// A drawing that grows frame by frame gets bitmaps a little larger than it
// needs and grows into them: fewer bitmaps than the scales it passes, each
// frame still as the vectors look.
TEST_F(RasterCache, AGrowingDrawingGrowsIntoItsBitmaps) {
  expectSameAsVectors(1, "the first frame");
  uint64_t before = render::rasterStats().rasterized;
  int frames = 0;
  for (double scale = 0.3; scale <= 1.2; scale *= 1.12, ++frames) {
    cloud->setScale(scale);
    expectSameAsVectors(1, "grown to " + std::to_string(scale));
  }
  uint64_t made = render::rasterStats().rasterized - before;
  EXPECT_GT(made, 0u);
  EXPECT_LE(made, uint64_t(frames) / 2) << "of " << frames << " frames";
}

TEST_F(RasterCache, KeepsSharesAndLetsGoOfBitmaps) {
  Target t(2);
  t.draw(render::Look::Cached);
  render::RasterStats first = render::rasterStats();
  // The cloud, the turned leaf and the two copies draw the same at the same
  // scale: one bitmap serves the four.
  EXPECT_EQ(first.bitmaps, 3u) << "the art (turned or not), the text, the twins";

  // Moving, turning, fading and redrawing make nothing new.
  cloud->setPosition(200, 150);
  leaf->setRotation(-80);
  twins->setAlpha(1);
  label->setAlpha(0.5);
  t.draw(render::Look::Cached);
  EXPECT_EQ(render::rasterStats().rasterized, first.rasterized);

  // New text is rasterized once, then kept.
  label->setText("changed");
  t.draw(render::Look::Cached);
  t.draw(render::Look::Cached);
  EXPECT_EQ(render::rasterStats().rasterized, first.rasterized + 1);

  // A new window scale lets the old bitmaps go.
  Target other(1);
  other.draw(render::Look::Cached);
  EXPECT_EQ(render::rasterStats().bitmaps, first.bitmaps);
  EXPECT_LT(render::rasterStats().bytes, first.bytes);

  // Snapshots draw vectors and leave the cache alone.
  render::RasterStats kept = render::rasterStats();
  Target shot(2);
  shot.draw(render::Look::Exact);
  EXPECT_EQ(render::rasterStats().rasterized, kept.rasterized);
  EXPECT_EQ(render::rasterStats().bitmaps, kept.bitmaps);
}

}  // namespace
