// LISPET headless: one all-MAX game (order p3, p4, p2, p1, p5, p6: every
// step of every item, the snow on all 42 ground tiles and 17 small trees,
// the star route and the celebration) driven in process through the
// headless player. Reports the frames (ticks) per second over the whole
// game, snow flakes and the twenty-light sweep included.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/app.h"
#include "runtime/player/player.h"

namespace {

std::string gameScript() {
  std::string s = "until vorn.btn_lispet exists\ntap vorn.btn_lispet\n";
  for (int n : {3, 4, 2, 1, 5, 6}) {
    const std::string panel = "vorn.panel.p" + std::to_string(n);
    s += "until " + panel + " label on_stay\n";
    s += "tap " + panel + ".p_btn\n";
  }
  s += "until vorn.footer.retry label tenmetsu within 20000\n";
  s += "until vorn.allMax label on\n";
  return s;
}

void BM_LispetAllMaxGame(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("yattsu_bench_lispet_" + std::to_string(getpid()));
  fs::remove_all(dir);
  yt::app::configure({.seed = 1, .dataDir = dir.string(), .lang = "en"});
  const std::string script = gameScript();
  yt::player::Hooks hooks;
  hooks.start = yt::app::start;
  hooks.quit = yt::app::quit;
  uint64_t ticks = 0;
  for (auto _ : state) {
    std::istringstream in(script);
    std::ostringstream out, err;
    int status;
    {
      yt::player::Player player(hooks, out, err);
      status = player.run(in);
      ticks += player.ticks();
    }
    yt::app::quit();
    if (status != 0) {
      state.SkipWithError(("the game did not finish: " + err.str()).c_str());
      break;
    }
  }
  state.counters["frames_per_second"] = benchmark::Counter(double(ticks), benchmark::Counter::kIsRate);
  state.counters["frames_per_game"] = benchmark::Counter(double(ticks), benchmark::Counter::kAvgIterations);
  fs::remove_all(dir);
}
BENCHMARK(BM_LispetAllMaxGame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
