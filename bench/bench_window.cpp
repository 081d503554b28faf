// What the window costs, as CPU time against an empty window of the same
// size ticking at the same rate: the real title resting at 17 fps (target
// at most 1.5: a frame where nothing changed costs almost nothing), a
// FOBREL turn at 60 fps with fast-forward on (target at most 5), and a busy
// synthetic tree resting and redrawn every frame, to show what the
// dirty-check saves. Needs a display; prints a note and succeeds without one.
#include <SDL.h>
#include <cairo.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/app.h"
#include "frontend/render/render.h"
#include "frontend/window.h"
#include "runtime/damage.h"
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

// Taps the clip at PATH (from the root) at its centre, as a finger would.
bool tap(const std::string& path) {
  Clip* c = stage().root() ? stage().root()->find(path) : nullptr;
  if (!c) return false;
  Rect b = c->bounds();
  Point p{b.x + b.w / 2, b.y + b.h / 2};
  stage().pointerDown(p);
  stage().pointerUp(p);
  return true;
}

// Runs the real window and measures `ticks` frames from the moment `ready`
// first answers true (called once per tick; it may drive the app there) to
// the app's quit. Window creation and the first draws are not measured.
Figures measure(std::function<void()> build, int ticks, std::function<bool()> ready,
                bool redrawEveryFrame = false) {
  Stage::reset();
  Figures f;
  double cpu0 = 0, wall0 = 0;
  uint64_t from = 0;
  int rate = 0;
  frontend::WindowRun run;
  run.start = [&] {
    build();
    stage().addFrameListener(*stage().root(), "bench", [&, ticks, redrawEveryFrame] {
      if (redrawEveryFrame) damage::everything();
      if (from == 0) {
        if (!ready()) return;
        from = stage().tickCount();
        rate = stage().frameRate();
        cpu0 = cpuSeconds();
        wall0 = wallSeconds();
      }
      // Ends after `ticks` frames, or when the rate measured at changes (a
      // turn's end switches fast-forward off).
      if (stage().tickCount() >= from + ticks || stage().frameRate() != rate) {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
      }
    });
  };
  run.quit = [&] {
    f.cpu = cpuSeconds() - cpu0;
    f.wall = wallSeconds() - wall0;
    f.ticks = from ? stage().tickCount() - from : 0;
    f.ran = from != 0;
  };
  frontend::runWindow(run);
  app::quit();
  Stage::reset();
  return f;
}

std::function<void()> plainRoot(std::function<ClipPtr()> make, int fps) {
  return [make, fps] {
    stage().setRoot(make());
    stage().setFrameRate(fps);
  };
}

std::function<void()> realApp() {
  return [] {
    app::configure({1, "/tmp/yattsu-bench-window", "en"});
    app::start();
  };
}

// Enters FOBREL, waits for the deal, taps a panel and fast-forward: ready
// once the turn runs at 60 fps.
std::function<bool()> fobrelTurn() {
  auto step = std::make_shared<int>(0);
  return [step] {
    Clip* root = stage().root();
    switch (*step) {
      case 0:
        if (tap("vorn.btn_fobrel")) ++*step;
        return false;
      case 1: {
        Clip* p = root->find("vorn.panel.p1");
        if (p && p->currentLabel() == "on_stay" && tap("vorn.panel.p1.p_btn")) ++*step;
        return false;
      }
      case 2:
        if (tap("vorn.footer.f_skip.skip_btn")) ++*step;
        return false;
      default:
        return stage().frameRate() == 60;
    }
  };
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
  // Under a virtual X server SDL would draw through a software OpenGL whose
  // own cost swamps ours; measure the window's own work instead.
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
  auto now = [] { return true; };
  Figures empty17 = measure(plainRoot(emptyStage, 17), 34, now);
  if (!empty17.ran) {
    std::printf("bench_window: no window could be opened, window figures skipped\n");
    return 0;
  }
  Figures title = measure(realApp(), 34, now);
  Figures empty60 = measure(plainRoot(emptyStage, 60), 120, now);
  Figures turn = measure(realApp(), 120, fobrelTurn());
  Figures resting = measure(plainRoot(restingTree, 17), 34, now);
  Figures redrawn = measure(plainRoot(restingTree, 17), 34, now, true);
  print("empty window at 17 fps", empty17);
  print("title resting at 17 fps", title);
  print("empty window at 60 fps", empty60);
  print("FOBREL turn at 60 fps (fast-forward)", turn);
  print("busy tree resting at 17 fps (dirty-check)", resting);
  print("busy tree redrawn every frame at 17 fps", redrawn);
  // Per tick, since a measured stretch may end early.
  auto ratio = [](const Figures& a, const Figures& b) {
    return b.cpu > 0 && a.ticks && b.ticks ? (a.cpu / a.ticks) / (b.cpu / b.ticks) : 0.0;
  };
  std::printf("title / empty at 17 fps: %.2f (target at most 1.5)\n", ratio(title, empty17));
  std::printf("FOBREL turn / empty at 60 fps: %.2f (target at most 5)\n", ratio(turn, empty60));
  std::printf("busy tree resting / redrawn: %.2f\n", ratio(resting, redrawn));
  return 0;
}
