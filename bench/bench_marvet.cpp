// MARVET headless: one ten-turn game with fast-forward in every turn (the
// water first, the digger second: the pond, the river and the greened
// field, then his later stages as far as the items take him) driven in
// process through the headless player. Reports the frames (ticks) per
// second over the whole game.
#include "bench/scripted_game.h"

namespace {

void BM_MarvetTenTurnGame(benchmark::State& state) {
  yt::bench::runScriptedGame(state, "marvet",
                             "until vorn.btn_marvet exists\ntap vorn.btn_marvet\n" +
                                 yt::bench::orderPuzzleTurns({2, 9, 1, 3, 4, 5, 6, 7, 8, 10},
                                                             true));
}
BENCHMARK(BM_MarvetTenTurnGame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
