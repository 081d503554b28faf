// What an idle window costs: CPU time of the real window ticking at 17 fps
// (a) with an empty stage and (b) with a resting tree of 60 shapes and 20
// text fields, where the dirty-check skips redrawing; (c) the same tree
// redrawn every frame shows what the check saves. Needs a display; prints
// a note and succeeds without one.
#include <SDL.h>
#include <cairo.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "frontend/render/render.h"
#include "frontend/window.h"
#include "runtime/stage.h"

using namespace yt;

namespace {

constexpr int kFrameRate = 17;
constexpr int kTicks = 34;  // two seconds at 17 fps

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto s = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return s(u.ru_utime) + s(u.ru_stime);
}

double wallSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

ClipPtr emptyStage() { return std::make_shared<Clip>(); }

// 20 panels of three shapes and a caption each, as a busy game screen has.
ClipPtr restingTree() {
  auto root = std::make_shared<Clip>();
  for (int i = 0; i < 20; ++i) {
    auto panel = std::make_shared<Clip>();
    panel->setPosition(20 + (i % 4) * 115, 20 + (i / 4) * 150);
    panel->addShape(Shape::roundRect({0, 0, 100, 130}, 12, rgb(0x3366cc), rgb(0x112244), 3));
    panel->addShape(Shape::circle(50, 50, 30, rgb(0xffcc00), rgb(0x000000), 2));
    panel->addShape(Shape::polygon({{30, 90}, {70, 90}, {50, 115}}, rgb(0xcc3333)));
    auto caption = std::make_shared<TextField>();
    caption->setPosition(0, 100);
    caption->setSize(14);
    caption->setBold(i % 2 == 0);
    caption->setBox(100, TextField::Align::Center);
    caption->setText(i % 2 ? "Level " + std::to_string(i) : "レベル " + std::to_string(i));
    panel->addChild(caption);
    root->addChild(panel);
  }
  return root;
}

struct Figures {
  bool ran = false;
  double cpu = 0, wall = 0;
  uint64_t ticks = 0;
};

// Runs the real window at 17 fps and measures kTicks frames of it, from the
// first tick (the first frame is drawn by then: window creation and the
// first draw are not part of the figure) to the app's quit.
Figures measure(std::function<ClipPtr()> build, bool redrawEveryFrame) {
  Stage::reset();
  Figures f;
  double cpu0 = 0, wall0 = 0;
  frontend::WindowRun run;
  run.start = [&] {
    ClipPtr root = build();
    stage().setRoot(root);
    stage().setFrameRate(kFrameRate);
    stage().addFrameListener(*root, "bench", [&, redrawEveryFrame] {
      if (redrawEveryFrame) touchDisplay();
      if (stage().tickCount() == 1) {
        cpu0 = cpuSeconds();
        wall0 = wallSeconds();
      }
      if (stage().tickCount() > kTicks) {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
      }
    });
  };
  run.quit = [&] {
    f.cpu = cpuSeconds() - cpu0;
    f.wall = wallSeconds() - wall0;
    f.ticks = stage().tickCount() - 1;
    f.ran = true;
  };
  frontend::runWindow(run);
  Stage::reset();
  return f;
}

// Milliseconds to draw one frame of the tree off-screen.
double drawMillis(const ClipPtr& root) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 480, 800);
  cairo_t* cr = cairo_create(s);
  render::drawTree(cr, *root);  // warm the caches
  constexpr int kFrames = 200;
  double t0 = wallSeconds();
  for (int i = 0; i < kFrames; ++i) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    render::drawTree(cr, *root);
  }
  cairo_surface_flush(s);
  double ms = (wallSeconds() - t0) * 1000 / kFrames;
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return ms;
}

void print(const char* what, const Figures& f) {
  std::printf("%-44s %7.1f ms CPU over %.2f s (%llu ticks)\n", what, f.cpu * 1000, f.wall,
              static_cast<unsigned long long>(f.ticks));
}

}  // namespace

int main() {
  std::printf("draw one frame of the resting tree off-screen: %.3f ms\n", drawMillis(restingTree()));
  if (!std::getenv("DISPLAY")) {
    std::printf("bench_window: no display, window figures skipped\n");
    return 0;
  }
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Figures a = measure(emptyStage, false);
  if (!a.ran) {
    std::printf("bench_window: no window could be opened, window figures skipped\n");
    return 0;
  }
  Figures b = measure(restingTree, false);
  Figures c = measure(restingTree, true);
  print("(a) empty stage at 17 fps", a);
  print("(b) resting tree at 17 fps (dirty-check)", b);
  print("(c) resting tree redrawn every frame", c);
  if (a.cpu > 0) {
    std::printf("ratio b/a: %.2f   c/a: %.2f\n", b.cpu / a.cpu, c.cpu / a.cpu);
  }
  return 0;
}
