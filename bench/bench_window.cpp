// What the window costs at window scales 1, 2 and 3 (480x800, 960x1600 and
// 1440x2400 pixels): the real title resting at 17 fps, a FOBREL turn at
// 60 fps with fast-forward, and the three finales (FOBREL's, the LISPET
// celebration, the WINTAM healing pass) at 60 fps. Each as CPU per tick
// against an empty window of the same size and rate, and as the 99th
// percentile of one frame's draw-and-show time against the floor: uploading
// and showing one whole-window texture of that size, measured in the same
// run. The title and the turn are measured in turn with their empty
// windows, in three rounds and five. Targets: at scale 1 the turn at most
// 3x an empty window and the title at most 1.2x; the finales' 99th
// percentile at most 4x the floor at scale 2 and 6x at scale 3. Needs a
// display large enough for the windows (scripts/bench.sh starts one);
// prints a note and succeeds without one.
#include <SDL.h>
#include <cairo.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "frontend/render/raster_cache.h"
#include "frontend/render/render.h"
#include "frontend/window.h"
#include "runtime/damage.h"
#include "runtime/player/player.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

using namespace yt;

namespace {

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

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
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
  std::vector<double> draws;  // seconds per drawn frame
  double cpuPerTick() const { return ticks ? cpu / double(ticks) : 0; }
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

struct Scene {
  std::function<void()> build;  // sets the stage's root
  int ticks;                    // measured
  std::function<bool()> ready;  // once per tick until true; may drive the app
  int forceRate = 0;            // when set, the stage runs at this rate once ready
  bool redrawEveryFrame = false;
};

// Runs the real window at `scale` and measures `scene.ticks` frames from the
// moment it is ready to the app's quit, or until the frame rate changes (a
// turn's end switches fast-forward off). Window creation and the draws
// before it is ready are not measured.
Figures measure(const Scene& scene, int scale) {
  Stage::reset();
  Figures f;
  double cpu0 = 0, wall0 = 0;
  uint64_t from = 0;
  int rate = 0;
  frontend::WindowRun run;
  run.width = int(kStageWidth) * scale;
  run.height = int(kStageHeight) * scale;
  run.start = [&] {
    scene.build();
    stage().addFrameListener(*stage().root(), "bench", [&] {
      if (scene.redrawEveryFrame) damage::everything();
      if (from == 0) {
        if (!scene.ready()) return;
        from = stage().tickCount();
        if (scene.forceRate) stage().setFrameRate(scene.forceRate);
        rate = stage().frameRate();
        cpu0 = cpuSeconds();
        wall0 = wallSeconds();
      }
      if (stage().tickCount() >= from + uint64_t(scene.ticks) || stage().frameRate() != rate) {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
      }
    });
  };
  run.drawn = [&](double seconds) {
    if (from != 0) f.draws.push_back(seconds);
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

// The run with the median CPU per tick.
Figures medianRun(std::vector<Figures> runs) {
  std::sort(runs.begin(), runs.end(),
            [](const Figures& a, const Figures& b) { return a.cpuPerTick() < b.cpuPerTick(); });
  return runs[runs.size() / 2];
}

// A scene measured against the empty window of its size and rate, the two
// run in turn, each scene run set against the empty run just before it: a
// shared virtual machine's speed can drift by more than a tenth within a
// minute, and a scene measured a minute after its baseline would be judged
// by the drift. Shown: the median runs, and the median of the rounds'
// ratios (so the ratio need not be that of the two runs shown).
struct Paired {
  Figures scene, empty;
  double ratio = 0;
};

// `scene` and `empty` make each run's scene afresh (a scene that drives the
// app keeps where it got to).
Paired alternating(int rounds, const std::function<Scene()>& empty,
                   const std::function<Scene()>& scene, int scale) {
  std::vector<Figures> empties, scenes;
  std::vector<double> ratios;
  for (int i = 0; i < rounds; ++i) {
    empties.push_back(measure(empty(), scale));
    scenes.push_back(measure(scene(), scale));
    double e = empties.back().cpuPerTick();
    ratios.push_back(e > 0 ? scenes.back().cpuPerTick() / e : 0);
  }
  return {medianRun(scenes), medianRun(empties), percentile(ratios, 0.5)};
}

// Eight seconds of ticks for the empty windows and the resting title: an
// empty window measured for two seconds varied by a quarter from run to
// run, for eight by a tenth. The turn is as long as the game makes it
// (about 45 ticks), so it is measured more often instead.
constexpr int kRestingTicks = 17 * 8;
constexpr int kEmptyTicks60 = 60 * 8;
constexpr int kTitleRounds = 3;
constexpr int kTurnRounds = 5;

std::function<void()> plainRoot(std::function<ClipPtr()> make, int fps) {
  return [make, fps] {
    stage().setRoot(make());
    stage().setFrameRate(fps);
  };
}

// The real app, played headless as fast as it goes through `script` (no
// drawing, no waiting) before the window shows it.
std::function<void()> realApp(std::string script = "") {
  return [script] {
    app::configure({1, "/tmp/yattsu-bench-window", "en"});
    if (script.empty()) {
      app::start();
      return;
    }
    player::Hooks hooks;
    hooks.start = app::start;
    std::ostringstream out, err;
    std::istringstream in(script);
    player::Player p(hooks, out, err);
    if (p.run(in) != 0)
      std::fprintf(stderr, "bench_window: the game did not get there: %s", err.str().c_str());
  };
}

// Taps the panels in `order`, each when it is ready.
std::string taps(const std::string& game, const std::vector<int>& order) {
  std::string s = "until vorn.btn_" + game + " exists\ntap vorn.btn_" + game + "\n";
  for (int n : order) {
    std::string panel = "vorn.panel.p" + std::to_string(n);
    s += "until " + panel + " label on_stay\ntap " + panel + ".p_btn\n";
  }
  return s;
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

// Whole-window uploads: a streaming texture of the window's size updated
// whole, copied and shown, as the window's renderer does; the median time.
double uploadFloor(int w, int h) {
  SDL_Window* win = SDL_CreateWindow("floor", 0, 0, w, h, SDL_WINDOW_SHOWN);
  if (!win) return 0;
  SDL_Renderer* r = SDL_CreateRenderer(win, -1, 0);
  SDL_Texture* t = r ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         w, h)
                     : nullptr;
  std::vector<double> times;
  if (t) {
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    for (int i = 0; i < 120; ++i) {
      std::fill(pixels.begin(), pixels.end(), 0xff000000u | uint32_t(i * 0x010203));
      double t0 = wallSeconds();
      SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
      SDL_RenderCopy(r, t, nullptr, nullptr);
      SDL_RenderPresent(r);
      times.push_back(wallSeconds() - t0);
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
      }
    }
    SDL_DestroyTexture(t);
  }
  if (r) SDL_DestroyRenderer(r);
  SDL_DestroyWindow(win);
  return percentile(times, 0.5);
}

// Milliseconds to draw one frame of the tree off-screen, as vectors or
// from cached bitmaps.
double drawMillis(const ClipPtr& root, render::Look look) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 480, 800);
  cairo_t* cr = cairo_create(s);
  render::drawTree(cr, *root, look);  // warm the caches
  constexpr int kFrames = 200;
  double t0 = wallSeconds();
  for (int i = 0; i < kFrames; ++i) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    render::drawTree(cr, *root, look);
  }
  cairo_surface_flush(s);
  double ms = (wallSeconds() - t0) * 1000 / kFrames;
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return ms;
}

// `ratio`: its CPU per tick against an empty window's.
void print(const char* what, const Figures& f, double ratio, double floor, double target) {
  double p99 = percentile(f.draws, 0.99), total = 0;
  for (double d : f.draws) total += d;
  std::printf("  %-38s %6.3f ms CPU/tick (%5.2fx empty", what, f.cpuPerTick() * 1000, ratio);
  if (target > 0) std::printf(", target %.1f", target);
  std::printf(")  draws %5.2f ms/tick, p99 %6.2f ms (%5.2fx floor, %zu frames)\n",
              f.ticks ? total * 1000 / double(f.ticks) : 0, p99 * 1000, floor > 0 ? p99 / floor : 0,
              f.draws.size());
}

}  // namespace

int main(int argc, char** argv) {
  // The scales to measure: those given on the command line, else 1, 2 and 3.
  std::vector<int> scales;
  for (int i = 1; i < argc; ++i) scales.push_back(std::max(1, std::atoi(argv[i])));
  if (scales.empty()) scales = {1, 2, 3};
  ClipPtr tree = restingTree();
  std::printf("draw one frame of the resting tree off-screen: %.3f ms as vectors, %.3f ms cached\n",
              drawMillis(tree, render::Look::Exact), drawMillis(tree, render::Look::Cached));
  tree.reset();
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
  const std::string fobrelFinale = taps("fobrel", {2, 4, 3, 6, 5, 1}) +
                                   "until vorn.all label gattai\n";
  const std::string lispetCelebration = taps("lispet", {3, 4, 2, 1, 5, 6}) +
                                        "until vorn.allMax label on within 20000\n";
  const std::string wintamHealing = taps("wintam", {3, 2, 6, 1, 5, 4}) +
                                    "until vorn.all.ons.p label hyounou\n";

  for (int scale : scales) {
    int w = int(kStageWidth) * scale, h = int(kStageHeight) * scale;
    // A short first window: is there a display for this size at all?
    if (!measure({plainRoot(emptyStage, 17), 17, now}, scale).ran) {
      std::printf("bench_window: no %dx%d window could be opened, figures at scale %d skipped\n", w,
                  h, scale);
      continue;
    }
    SDL_Init(SDL_INIT_VIDEO);
    double floor = uploadFloor(w, h);
    SDL_Quit();
    auto emptyAt = [&](int fps, int ticks) {
      return [=] { return Scene{plainRoot(emptyStage, fps), ticks, now}; };
    };
    auto resting = [&] { return Scene{realApp(), kRestingTicks, now}; };
    auto turning = [&] { return Scene{realApp(), 120, fobrelTurn()}; };
    Paired title = alternating(kTitleRounds, emptyAt(17, kRestingTicks), resting, scale);
    Paired turn = alternating(kTurnRounds, emptyAt(60, kEmptyTicks60), turning, scale);
    const Figures& empty60 = turn.empty;
    Figures fobrel = measure({realApp(fobrelFinale), 180, now, 60}, scale);
    Figures lispet = measure({realApp(lispetCelebration), 180, now, 60}, scale);
    Figures wintam = measure({realApp(wintamHealing), 240, now, 60}, scale);
    render::RasterStats cache = render::rasterStats();

    std::printf("scale %d (%dx%d): floor (upload and show a whole-window texture) %.2f ms\n", scale,
                w, h, floor * 1000);
    std::printf("  empty window at 17 fps: %.3f ms CPU/tick; at 60 fps: %.3f ms CPU/tick\n",
                title.empty.cpuPerTick() * 1000, empty60.cpuPerTick() * 1000);
    double finaleTarget = scale == 2 ? 4 : scale == 3 ? 6 : 0;
    auto against60 = [&](const Figures& f) {
      return empty60.cpuPerTick() > 0 ? f.cpuPerTick() / empty60.cpuPerTick() : 0;
    };
    print("title resting at 17 fps", title.scene, title.ratio, floor, scale == 1 ? 1.2 : 0);
    print("FOBREL turn at 60 fps (fast-forward)", turn.scene, turn.ratio, floor,
          scale == 1 ? 3 : 0);
    print("FOBREL finale at 60 fps", fobrel, against60(fobrel), floor, 0);
    print("LISPET celebration at 60 fps", lispet, against60(lispet), floor, 0);
    print("WINTAM healing pass at 60 fps", wintam, against60(wintam), floor, 0);
    if (finaleTarget > 0) {
      double worst = std::max({percentile(fobrel.draws, 0.99), percentile(lispet.draws, 0.99),
                               percentile(wintam.draws, 0.99)});
      std::printf("  finales' worst p99 / floor: %.2f (target at most %.0f)\n",
                  floor > 0 ? worst / floor : 0, finaleTarget);
    }
    std::printf(
        "  bitmap cache after the WINTAM run: %zu bitmaps, %.1f MB; %llu made since the start\n",
        cache.bitmaps, double(cache.bytes) / (1 << 20),
        static_cast<unsigned long long>(cache.rasterized));
  }

  // What the dirty-check saves: a busy tree resting, and redrawn every frame.
  Figures resting = measure({plainRoot(restingTree, 17), 34, now}, 1);
  Figures redrawn = measure({plainRoot(restingTree, 17), 34, now, 0, true}, 1);
  if (resting.ran && redrawn.ran && redrawn.cpuPerTick() > 0) {
    std::printf(
        "busy tree at 17 fps, scale 1: resting %.3f ms CPU/tick, redrawn every frame %.3f (%.2f)\n",
        resting.cpuPerTick() * 1000, redrawn.cpuPerTick() * 1000,
        resting.cpuPerTick() / redrawn.cpuPerTick());
  }
  return 0;
}
