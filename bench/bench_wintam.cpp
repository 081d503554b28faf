// WINTAM headless: one full game in the perfect order (21 healing steps,
// the stew, the power chain and the healing finale) driven in process
// through the headless player, the opening skipped and fast-forward
// switched on in every turn. Reports the frames (ticks) per second over the
// whole game.
#include "bench/scripted_game.h"

namespace {

void BM_WintamPerfectGameFastForward(benchmark::State& state) {
  yt::bench::runScriptedGame(state, "wintam",
                             "until vorn.btn_wintam exists\ntap vorn.btn_wintam\n"
                             "until vorn.panel.skip_btn exists\ntap vorn.panel.skip_btn\n" +
                                 yt::bench::orderPuzzleTurns({3, 2, 6, 1, 5, 4}, true));
}
BENCHMARK(BM_WintamPerfectGameFastForward)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
