// HUMBRAY headless: a visit of five whole games driven in process through
// the headless player: the practice title, then games with taps in every
// lane until the third miss, the board's chest and its second retry.
// Reports the frames (ticks) per second over the whole visit.
#include <filesystem>
#include <string>

#include "bench/scripted_game.h"

namespace {

std::string humbrayVisit(int games) {
  std::string
      s = "until vorn.btn_humbray exists\ntap vorn.btn_humbray\nuntil vorn label title\ntick 200\n";
  s += "tap vorn.btn_start\n";
  for (int game = 0; game < games; ++game) {
    s += "until vorn label game\n";
    for (int round = 0; round < 4; ++round) {
      for (const char* who : {"wom", "mam", "coco", "tama"})
        s += std::string("press vorn.btn_") + who + "\ntick 7\n";
    }
    s += "until vorn label gameover within 20000\nuntil vorn.boad label tenmetsu\ntick 6\ntap "
         "vorn.boad.btn_retry2\n";
  }
  s += "until vorn label game\n";
  return s;
}

// Every success and miss writes a per-lane count and flushes it, and a flush
// waits for the disk to sync. The first figure keeps the store in memory
// (/dev/shm, where there is one) to measure the game itself; the second
// keeps it on the temp folder's disk, syncs included.
std::filesystem::path memoryBacked() {
  std::error_code ec;
  return std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                       : std::filesystem::temp_directory_path();
}

void BM_HumbrayFiveGames(benchmark::State& state) {
  yt::bench::runScriptedGame(state, "humbray", humbrayVisit(5), memoryBacked());
}
BENCHMARK(BM_HumbrayFiveGames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HumbrayFiveGamesStoreOnDisk(benchmark::State& state) {
  yt::bench::runScriptedGame(state, "humbray_disk", humbrayVisit(5));
}
BENCHMARK(BM_HumbrayFiveGamesStoreOnDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
