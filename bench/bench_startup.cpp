// Start-up time: from app::start() to the first drawn frame of the title
// menu, on a store that already holds its keys (a second start, as most are).
// Target: under 150 ms.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/app.h"
#include "frontend/render/render.h"
#include "runtime/stage.h"

namespace {

void drawFirstFrame() {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 480, 800);
  cairo_t* cr = cairo_create(surface);
  yt::render::drawTree(cr, *yt::stage().root());
  cairo_surface_flush(surface);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

void BM_StartToFirstTitleFrame(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("yattsu_bench_startup_" + std::to_string(getpid()));
  fs::remove_all(dir);
  yt::app::configure({.seed = 1, .dataDir = dir.string(), .lang = "en"});
  yt::app::start();  // the first start writes the store's defaults
  yt::app::quit();
  for (auto _ : state) {
    yt::app::start();
    drawFirstFrame();
    state.PauseTiming();
    yt::app::quit();
    state.ResumeTiming();
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_StartToFirstTitleFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
