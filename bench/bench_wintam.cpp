// WINTAM headless: one full game in the perfect order (21 healing steps,
// the stew, the power chain and the healing finale) driven in process
// through the headless player, the opening skipped and fast-forward
// switched on in every turn. Reports the frames (ticks) per second over the
// whole game.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/app.h"
#include "runtime/player/player.h"

namespace {

std::string gameScript() {
  std::string s =
      "until vorn.btn_wintam exists\ntap vorn.btn_wintam\n"
      "until vorn.panel.skip_btn exists\ntap vorn.panel.skip_btn\n";
  for (int n : {3, 2, 6, 1, 5, 4}) {
    const std::string panel = "vorn.panel.p" + std::to_string(n);
    s += "until " + panel + " label on_stay\n";
    s += "tap " + panel + ".p_btn\n";
    s += "until vorn.footer.f_skip label on\n";
    s += "tap vorn.footer.f_skip.skip_btn\n";
  }
  s += "until vorn.footer.retry label tenmetsu within 20000\n";
  return s;
}

void BM_WintamPerfectGameFastForward(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("yattsu_bench_wintam_" + std::to_string(getpid()));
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
BENCHMARK(BM_WintamPerfectGameFastForward)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
