// What a player sees on the title: a headless snapshot shows the eight game
// buttons, each in its own colour with its name written on it, and the
// footer's controls with their text.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "app/app.h"
#include "frontend/render/render.h"
#include "runtime/stage.h"

using namespace yt;

namespace {

struct Picture {
  cairo_surface_t* s = nullptr;
  ~Picture() {
    if (s) cairo_surface_destroy(s);
  }
  uint32_t at(int x, int y) const {
    const unsigned char* d = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    return *reinterpret_cast<const uint32_t*>(d + y * stride + x * 4) & 0xFFFFFFu;
  }
  // How many different colours the box holds: a plain box has one or two,
  // a box with text on it many more (the glyphs' antialiased edges).
  size_t colours(const Rect& r) const {
    std::set<uint32_t> seen;
    for (int y = int(r.y); y < int(r.y + r.h); ++y) {
      for (int x = int(r.x); x < int(r.x + r.w); ++x) seen.insert(at(x, y));
    }
    return seen.size();
  }
};

TEST(TitleSnapshot, ShowsEightDistinctLabelledButtonsAndTheFooter) {
  auto dir = std::filesystem::temp_directory_path() /
             ("yt_title_snapshot_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  app::configure({1, dir.string(), "ja"});
  app::start();
  for (int i = 0; i < 3; ++i) stage().tick();
  const std::string png = (dir / "title.png").string();
  std::string why;
  ASSERT_TRUE(render::snapshotPng(png, why)) << why;

  Picture pic;
  pic.s = cairo_image_surface_create_from_png(png.c_str());
  ASSERT_EQ(cairo_surface_status(pic.s), CAIRO_STATUS_SUCCESS);
  ASSERT_EQ(cairo_image_surface_get_width(pic.s), 480);

  std::set<uint32_t> buttonColours;
  for (const char* game :
       {"marvet", "solbin", "kestrum", "fobrel", "wintam", "lispet", "tarquel", "humbray"}) {
    Clip* btn = stage().root()->find(std::string("vorn.btn_") + game);
    ASSERT_NE(btn, nullptr) << game;
    Rect b = btn->bounds();
    ASSERT_FALSE(b.empty()) << game;
    // The button's face colour, a little in from its lower-left corner.
    buttonColours.insert(pic.at(int(b.x + 12), int(b.y + b.h - 14)));
    // Its lower half carries the game's name.
    EXPECT_GT(pic.colours({b.x + 8, b.y + b.h / 2, b.w - 16, b.h / 2 - 8}), 12u)
        << game << " has no text";
  }
  EXPECT_EQ(buttonColours.size(), 8u);

  for (const char* control : {"footer.site", "footer.sound"}) {
    Clip* c = stage().root()->find(control);
    ASSERT_NE(c, nullptr) << control;
    EXPECT_GT(pic.colours(c->bounds()), 12u) << control << " has no text";
  }
  app::quit();
  std::filesystem::remove_all(dir);
}

}  // namespace
