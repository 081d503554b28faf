// SOLBIN headless: whole six-turn games driven in process through the
// headless player to the end of the results (the children judged, the
// medals of new ones presented, the retry button blinking) — the order
// tower, digger, grass, animals, path, water with fast-forward switched on
// in every turn, and the panels in number order at the normal rate.
// Reports the frames (ticks) per second over each whole game.
// Target: at least 50,000 frames per second.
#include "bench/scripted_game.h"

namespace {

void runSolbin(benchmark::State& state, const std::vector<int>& order, bool fastForward) {
  yt::bench::runScriptedGame(state, "solbin",
                             "until vorn.btn_solbin exists\ntap vorn.btn_solbin\n" +
                                 yt::bench::orderPuzzleTurns(order, fastForward));
}

void BM_SolbinFullGameFastForward(benchmark::State& state) {
  runSolbin(state, {5, 4, 2, 6, 1, 3}, true);
}
BENCHMARK(BM_SolbinFullGameFastForward)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SolbinPanelsInNumberOrder(benchmark::State& state) {
  runSolbin(state, {1, 2, 3, 4, 5, 6}, false);
}
BENCHMARK(BM_SolbinPanelsInNumberOrder)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
