// KESTRUM headless: whole games, driven in process through the headless
// player — panels 1 to 8 in order (four stomps, the castle burnt by the
// winged monster, the tower sunk, the hero falling to zako02), an order
// whose castle of five steps fights to the end and sends out its sortie
// with the orb, and the panda ending with fast-forward in every turn and
// through the adventure. Reports the frames (ticks) per second over each
// whole game.
#include "bench/scripted_game.h"

namespace {

void runKestrum(benchmark::State& state, const std::vector<int>& order) {
  yt::bench::runScriptedGame(state, "kestrum",
                             "until vorn.btn_kestrum exists\ntap vorn.btn_kestrum\n" +
                                 yt::bench::orderPuzzleTurns(order, false));
}

void BM_KestrumCastleBurns(benchmark::State& state) { runKestrum(state, {1, 2, 3, 4, 5, 6, 7, 8}); }
BENCHMARK(BM_KestrumCastleBurns)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_KestrumSortieWithTheOrb(benchmark::State& state) {
  runKestrum(state, {6, 4, 5, 2, 1, 3, 7, 8});
}
BENCHMARK(BM_KestrumSortieWithTheOrb)->Unit(benchmark::kMillisecond)->UseRealTime();

// Fast-forward in each turn, and again once the hero sets out.
void BM_KestrumPandaEndingFastForward(benchmark::State& state) {
  std::string turns = yt::bench::orderPuzzleTurns({2, 4, 5, 1, 3, 7, 8, 6}, true);
  const std::string end = "until vorn.footer.retry label tenmetsu";
  turns.insert(turns.find(end),
               "until vorn.all.yazirushi label on\nuntil vorn.footer.f_skip label on\ntap "
               "vorn.footer.f_skip.skip_btn\n");
  yt::bench::runScriptedGame(state, "kestrum",
                             "until vorn.btn_kestrum exists\ntap vorn.btn_kestrum\n" + turns);
}
BENCHMARK(BM_KestrumPandaEndingFastForward)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
