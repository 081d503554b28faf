// FOBREL headless: one full six-turn game (the all-MAX order, with its
// finale) driven in process through the headless player, fast-forward
// switched on in every turn, ticking as fast as the machine allows.
// Reports the frames (ticks) per second over the whole game.
// Target: at least 50,000 frames per second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/app.h"
#include "runtime/player/player.h"

namespace {

std::string gameScript() {
  std::string s = "until vorn.btn_fobrel exists\ntap vorn.btn_fobrel\n";
  for (int n : {2, 4, 3, 6, 5, 1}) {
    const std::string panel = "vorn.panel.p" + std::to_string(n);
    s += "until " + panel + " label on_stay\n";
    s += "tap " + panel + ".p_btn\n";
    s += "until vorn.footer.f_skip label on\n";
    s += "tap vorn.footer.f_skip.skip_btn\n";
  }
  s += "until vorn.footer.retry label tenmetsu within 20000\n";
  return s;
}

void BM_FobrelFullGameFastForward(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("yattsu_bench_fobrel_" + std::to_string(getpid()));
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
BENCHMARK(BM_FobrelFullGameFastForward)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
