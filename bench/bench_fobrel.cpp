// FOBREL headless: one full six-turn game (the all-MAX order, with its
// finale) driven in process through the headless player, fast-forward
// switched on in every turn, ticking as fast as the machine allows.
// Reports the frames (ticks) per second over the whole game.
// Target: at least 50,000 frames per second.
#include "bench/scripted_game.h"

namespace {

void BM_FobrelFullGameFastForward(benchmark::State& state) {
  yt::bench::runScriptedGame(state, "fobrel",
                             "until vorn.btn_fobrel exists\ntap vorn.btn_fobrel\n" +
                                 yt::bench::orderPuzzleTurns({2, 4, 3, 6, 5, 1}, true));
}
BENCHMARK(BM_FobrelFullGameFastForward)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
