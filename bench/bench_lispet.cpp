// LISPET headless: one all-MAX game (order p3, p4, p2, p1, p5, p6: every
// step of every item, the snow on all 42 ground tiles and 17 small trees,
// the star route and the celebration) driven in process through the
// headless player. Reports the frames (ticks) per second over the whole
// game, snow flakes and the twenty-light sweep included.
#include "bench/scripted_game.h"

namespace {

void BM_LispetAllMaxGame(benchmark::State& state) {
  yt::bench::runScriptedGame(state, "lispet",
                             "until vorn.btn_lispet exists\ntap vorn.btn_lispet\n" +
                                 yt::bench::orderPuzzleTurns({3, 4, 2, 1, 5, 6}, false) +
                                 "until vorn.allMax label on\n");
}
BENCHMARK(BM_LispetAllMaxGame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
