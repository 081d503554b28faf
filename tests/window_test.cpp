// The desktop window: where the stage sits, the frame pace, and (with a
// display) the real window run in free play and with a script, and what it
// shows on the X server.
#include <SDL.h>
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "frontend/frame_pacer.h"
#include "frontend/render/render.h"
#include "frontend/screen.h"
#include "frontend/stage_view.h"
#include "frontend/window.h"
#include "runtime/damage.h"
#include "runtime/stage.h"
#include "tests/support/window_pixels.h"

using namespace yt;
using namespace yt::frontend;

namespace {

TEST(StageView, ShowsTheWholeStageKeepingItsProportions) {
  struct Case {
    double w, h;
    Stage::Align align;
    double scale, offsetX, offsetY;
  } cases[] = {
      {480, 800, Stage::Align::Top, 1, 0, 0},       {240, 400, Stage::Align::Top, 0.5, 0, 0},
      {960, 800, Stage::Align::Top, 1, 240, 0},      // wide: bars left and right
      {480, 1600, Stage::Align::Top, 1, 0, 0},       // tall: the stage at the top
      {480, 1600, Stage::Align::Center, 1, 0, 400},  // or in the middle
      {1920, 2400, Stage::Align::Top, 3, 240, 0},    // HiDPI drawable
  };
  for (const Case& c : cases) {
    StageView v = fitStage(c.w, c.h, Stage::ScaleMode::ShowAll, c.align);
    EXPECT_DOUBLE_EQ(v.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(v.offsetX, c.offsetX) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(v.offsetY, c.offsetY) << c.w << "x" << c.h;
    Point p = v.toStage(v.toPixel({123, 456}));
    EXPECT_NEAR(p.x, 123, 1e-9);
    EXPECT_NEAR(p.y, 456, 1e-9);
  }
  StageView none = fitStage(0, 0, Stage::ScaleMode::ShowAll, Stage::Align::Top);
  EXPECT_GT(none.scale, 0) << "a window shrunk to nothing still maps points";
  StageView unscaled = fitStage(2000, 2000, Stage::ScaleMode::NoScale, Stage::Align::Top, 2);
  EXPECT_DOUBLE_EQ(unscaled.scale, 2);
}

TEST(FramePacer, KeepsASteadyPaceWithoutDrifting) {
  FramePacer pacer(10.0);
  EXPECT_TRUE(pacer.due(10.0)) << "the first tick is due at once";
  // Each tick runs 3 ms late; the deadlines stay on the 1/20 s grid.
  for (int i = 1; i <= 100; ++i) {
    double late = pacer.deadline() + 0.003;
    pacer.ticked(late, 20);
    EXPECT_NEAR(pacer.deadline(), 10.0 + i * 0.05, 1e-9);
    EXPECT_FALSE(pacer.due(late));
    EXPECT_NEAR(pacer.wait(late), 0.047, 1e-9);
  }
}

TEST(FramePacer, TakesANewRateAtTheNextTickAndDropsALongStall) {
  FramePacer pacer(0.0);
  pacer.ticked(0.0, 10);
  EXPECT_DOUBLE_EQ(pacer.deadline(), 0.1);
  pacer.ticked(0.1, 4);  // the rate changed during that tick
  EXPECT_DOUBLE_EQ(pacer.deadline(), 0.35);
  // Slightly behind: the missed tick is made up at once.
  pacer.ticked(0.5, 4);
  EXPECT_DOUBLE_EQ(pacer.deadline(), 0.6);
  EXPECT_TRUE(pacer.due(0.61));
  // Far behind (the machine slept): no burst of catch-up ticks.
  pacer.ticked(30.0, 4);
  EXPECT_DOUBLE_EQ(pacer.deadline(), 30.25);
  pacer.ticked(30.25, 0);  // a nonsense rate still paces
  EXPECT_GT(pacer.deadline(), 30.25);
}

// --- The real window; only where there is a display (CI: xvfb-run). ---

struct Counts {
  int ticks = 0, clicks = 0, quits = 0, deactivations = 0, activations = 0;
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Mesa's software GL, which a virtual X server offers, leaks when it is
    // unloaded; SDL's own software renderer, on a plain X framebuffer, shows
    // the same frames.
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    Stage::reset();
    dir_ = ::testing::TempDir() + "window_test_" + std::to_string(getpid()) + "_";
  }
  void TearDown() override {
    SDL_SetEventFilter(nullptr, nullptr);
    Stage::reset();
  }

  // A stage-filling red button; `onTick` runs at each tick with its number.
  WindowRun runWith(std::function<void(int)> onTick = {}) {
    WindowRun run;
    run.start = [this, onTick] {
      SDL_SetEventFilter(onlyPushedFocus, nullptr);
      SDL_FilterEvents(onlyPushedFocus, nullptr);  // and any already queued
      auto root = std::make_shared<Clip>();
      auto button = std::make_shared<Clip>();
      button->setName("button");
      button->addShape(Shape::rect({0, 0, 480, 800}, rgb(0xff0000)));
      button->addListener(PointerEvent::Click, "count", [this] { ++counts_.clicks; });
      root->addChild(button);
      stage().setRoot(root);
      stage().setFrameRate(60);
      stage().onDeactivate([this] { ++counts_.deactivations; });
      stage().onActivate([this] { ++counts_.activations; });
      stage().addFrameListener(*root, "count", [this, onTick] {
        ++counts_.ticks;
        if (onTick) onTick(counts_.ticks);
      });
    };
    run.quit = [this] { ++counts_.quits; };
    return run;
  }

  std::string writeScript(const std::string& name, const std::string& text) {
    std::string file = dir_ + name;
    std::ofstream(file) << text;
    return file;
  }

  static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  static void pushMouse(uint32_t type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
  static void pushClick(int x, int y) {
    pushMouse(SDL_MOUSEBUTTONDOWN, x, y);
    pushMouse(SDL_MOUSEBUTTONUP, x, y);
  }
  // Focus changes the test pushes carry this window id; the X server may
  // move focus by itself meanwhile (no window manager), and those are dropped.
  static constexpr uint32_t kPushedWindow = 0xFFFFFFF0u;
  static void pushWindowEvent(uint8_t what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.windowID = kPushedWindow;
    push(e);
  }
  static int onlyPushedFocus(void*, SDL_Event* e) {
    bool focus = e->type == SDL_WINDOWEVENT && (e->window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                                                e->window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    return !focus || e->window.windowID == kPushedWindow;
  }
  static void pushType(uint32_t type) {
    SDL_Event e{};
    e.type = type;
    push(e);
  }

  Counts counts_;
  std::string dir_;
};

TEST_F(WindowTest, RunsAScriptAndSnapshotsTheFrame) {
  std::string png = dir_ + "shot.png";
  std::string script = writeScript("ok.txt", "tick 3\nshow button\nsnapshot " + png + "\n");
  WindowRun run = runWith([](int tick) {
    if (tick == 1) pushClick(5, 5);  // the user's mouse does not disturb a script
  });
  run.scriptFile = script;
  testing::internal::CaptureStdout();
  int status = runWindow(run);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, 0);
  EXPECT_NE(out.find("3 show button"), std::string::npos) << out;
  EXPECT_EQ(counts_.ticks, 3);
  EXPECT_EQ(counts_.clicks, 0);
  EXPECT_EQ(counts_.quits, 1) << "the app ends as a user would end it";

  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
  ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
  uint32_t centre = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) +
                                                400 * cairo_image_surface_get_stride(s))[240];
  EXPECT_EQ(centre & 0xFFFFFF, 0xFF0000u) << "the snapshot shows the stage";
  cairo_surface_destroy(s);
  std::remove(png.c_str());
  std::remove(script.c_str());
}

TEST_F(WindowTest, ReturnsTheScriptsErrorStatus) {
  std::string script = writeScript("bad.txt", "tick 1\nfly away\n");
  WindowRun run = runWith();
  run.scriptFile = script;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  int status = runWindow(run);
  std::string err = testing::internal::GetCapturedStderr();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, 2);
  EXPECT_NE(err.find("error: line 2:"), std::string::npos) << err;
  EXPECT_EQ(counts_.quits, 1);
  std::remove(script.c_str());

  run.scriptFile = dir_ + "missing.txt";
  testing::internal::CaptureStderr();
  EXPECT_EQ(runWindow(run), 2);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("missing.txt"), std::string::npos);
}

TEST_F(WindowTest, ClosingTheWindowEndsAScriptWithStatusZero) {
  std::string script = writeScript("long.txt", "tick 100000\n");
  WindowRun run = runWith([](int tick) {
    if (tick == 2) pushType(SDL_QUIT);
  });
  run.scriptFile = script;
  testing::internal::CaptureStdout();
  EXPECT_EQ(runWindow(run), 0);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(counts_.ticks, 2);
  EXPECT_EQ(counts_.quits, 1);
  std::remove(script.c_str());
}

TEST_F(WindowTest, FreePlayTicksTakesClicksAndFocusAndQuitsOnClose) {
  WindowRun run = runWith([](int tick) {
    if (tick == 1) {
      pushClick(5, 5);
      // One change of focus reported twice is heard once.
      pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
      pushType(SDL_APP_WILLENTERBACKGROUND);
    }
    if (tick == 2) {
      pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
      pushType(SDL_APP_DIDENTERFOREGROUND);
    }
    if (tick == 4) pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  });
  EXPECT_EQ(runWindow(run), 0);
  EXPECT_EQ(counts_.ticks, 4);
  EXPECT_EQ(counts_.clicks, 1);
  EXPECT_EQ(counts_.deactivations, 1);
  EXPECT_EQ(counts_.activations, 1);
  EXPECT_EQ(counts_.quits, 1);
}

// What the window shows, read back from the X server after frames that
// redrew only what changed, and after a resize: the stage as drawn whole.
TEST_F(WindowTest, ShowsTheStageAfterPartialRedrawsAndResizes) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    Screen screen;
    std::string why;
    ASSERT_TRUE(screen.open(why, 480, 800)) << why;
    damage::setTracking(true);

    auto root = std::make_shared<Clip>();
    root->addShape(Shape::rect({0, 0, 480, 500}, rgb(0x88ccee)));
    auto box = std::make_shared<Clip>();
    box->addShape(Shape::roundRect({0, 0, 60, 40}, 8, rgb(0xcc3322), rgb(0x331111), 3));
    box->setPosition(40, 60);
    root->addChild(box);
    auto ball = std::make_shared<Clip>();
    ball->addShape(Shape::circle(0, 0, 30, rgb(0x22aa44), rgb(0x000000), 2));
    ball->setPosition(300, 480);  // over the backdrop's edge
    root->addChild(ball);
    auto sheet = std::make_shared<Clip>();  // large: its moves are reported and waited for
    sheet->addShape(Shape::rect({0, 0, 400, 180}, rgb(0xeeddaa), rgb(0x554422), 2));
    sheet->setPosition(40, 560);
    root->addChild(sheet);
    stage().setRoot(root);

    // The shown pixels against the stage drawn whole in the same place,
    // within the stage (the letterbox around it aside).
    auto differing = [&](int w, int h) {
      std::vector<uint32_t> shown = test::shownPixels(screen.window(), w, h);
      if (shown.size() != size_t(w) * size_t(h)) return -1;
      StageView v = screen.view();
      cairo_surface_t* whole = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
      cairo_t* cr = cairo_create(whole);
      cairo_translate(cr, v.offsetX, v.offsetY);
      cairo_scale(cr, v.scale, v.scale);
      render::drawStage(cr, render::Look::Cached);
      cairo_destroy(cr);
      cairo_surface_flush(whole);
      int x0 = int(std::ceil(v.offsetX)) + 1, y0 = int(std::ceil(v.offsetY)) + 1;
      int x1 = std::min(w, int(v.offsetX + kStageWidth * v.scale) - 1);
      int y1 = std::min(h, int(v.offsetY + kStageHeight * v.scale) - 1);
      int count = 0;
      for (int y = y0; y < y1; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            cairo_image_surface_get_data(whole) + y * cairo_image_surface_get_stride(whole));
        for (int x = x0; x < x1; ++x)
          count += shown[size_t(y) * size_t(w) + x] != (row[x] & 0xFFFFFF);
      }
      cairo_surface_destroy(whole);
      return count;
    };

    screen.draw();  // whole
    struct Step {
      const char* what;
      std::function<void()> make;
    } steps[] = {
        {"a move", [&] { box->setPosition(200, 300); }},
        {"two far apart",
         [&] {
           box->setPosition(20, 700);
           ball->setPosition(420, 90);
         }},
        {"a large one far", [&] { sheet->setPosition(40, 120); }},
        {"a hidden one", [&] { ball->setVisible(false); }},
        {"a colour",
         [&] {
           box->setColorTransform({0.5, 0.5, 0.5, 1, 0, 80, 0, 0});
         }},
    };
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      step.make();
      ASSERT_TRUE(screen.needsDraw());
      screen.draw();
      EXPECT_EQ(differing(480, 800), 0);
    }

    // A larger window gets new pixels, drawn whole, then redrawn in part.
    SDL_SetWindowSize(screen.window(), 600, 900);
    int w = 0, h = 0;
    for (int i = 0; i < 100 && (w != 600 || h != 900); ++i) {
      SDL_PumpEvents();
      SDL_Delay(5);
      SDL_GetWindowSizeInPixels(screen.window(), &w, &h);
    }
    ASSERT_EQ(w, 600);
    ASSERT_EQ(h, 900);
    screen.markExposed();
    screen.draw();
    EXPECT_EQ(differing(600, 900), 0) << "resized";
    box->setPosition(300, 200);
    screen.draw();
    EXPECT_EQ(differing(600, 900), 0) << "resized, then a move";

    damage::setTracking(false);
    Stage::reset();
  }
  SDL_Quit();
}

}  // namespace
