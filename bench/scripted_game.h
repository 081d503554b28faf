// Runs a headless-player script through the whole app in process, once per
// benchmark iteration, and reports the frames (ticks) per second.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "runtime/player/player.h"

namespace yt::bench {

// The taps of one order puzzle played in `order`, fast-forward switched on in
// every turn when `fastForward`, until the retry button blinks.
inline std::string orderPuzzleTurns(const std::vector<int>& order, bool fastForward) {
  std::string s;
  for (int n : order) {
    const std::string panel = "vorn.panel.p" + std::to_string(n);
    s += "until " + panel + " label on_stay\n";
    s += "tap " + panel + ".p_btn\n";
    if (fastForward) {
      s += "until vorn.footer.f_skip label on\n";
      s += "tap vorn.footer.f_skip.skip_btn\n";
    }
  }
  s += "until vorn.footer.retry label tenmetsu within 20000\n";
  return s;
}

// `base` is where the run's data directory is made (the temp folder unless
// given).
inline void runScriptedGame(
    benchmark::State& state, const std::string& name, const std::string& script,
    const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
  namespace fs = std::filesystem;
  fs::path dir = base / ("yattsu_bench_" + name + "_" + std::to_string(getpid()));
  fs::remove_all(dir);
  app::configure({.seed = 1, .dataDir = dir.string(), .lang = "en"});
  player::Hooks hooks;
  hooks.start = app::start;
  hooks.quit = app::quit;
  uint64_t ticks = 0;
  for (auto _ : state) {
    std::istringstream in(script);
    std::ostringstream out, err;
    int status;
    {
      player::Player p(hooks, out, err);
      status = p.run(in);
      ticks += p.ticks();
    }
    app::quit();
    if (status != 0) {
      state.SkipWithError(("the game did not finish: " + err.str()).c_str());
      break;
    }
  }
  state.counters["frames_per_second"] = benchmark::Counter(double(ticks),
                                                           benchmark::Counter::kIsRate);
  state.counters["frames_per_game"] = benchmark::Counter(double(ticks),
                                                         benchmark::Counter::kAvgIterations);
  fs::remove_all(dir);
}

}  // namespace yt::bench
