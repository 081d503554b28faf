// TARQUEL headless: nine pieces dragged into the nine houses in number order
// (whatever their letters, so houses turn angry and grumble), a while of
// idle faces and anger loops, then every piece carried out again and flown
// home from between the houses. Reports the frames (ticks) per second of the
// whole run: trackers, flights and the idle animators included.
#include <string>

#include "bench/scripted_game.h"
#include "games/tarquel/tarquel_layout.h"

namespace {

std::string dragScript(yt::Point from, yt::Point to) {
  auto xy = [](yt::Point p) { return std::to_string(int(p.x)) + " " + std::to_string(int(p.y)); };
  return "down " + xy(from) + "\nmove " + xy(to) + "\ntick 3\nup " + xy(to) + "\ntick 2\n";
}

void BM_TarquelDragsAndFlights(benchmark::State& state) {
  namespace layout = yt::tarquel::layout;
  std::string
      s = "until vorn.btn_tarquel exists\ntap vorn.btn_tarquel\nuntil vorn.p9 exists\n"
          "tap vorn.clear_p.start_btn\ntick 1\n";
  for (int n = 1; n <= 9; ++n) s += dragScript(layout::homeSpot(n), layout::housePoint(n));
  s += "tick 300\n";
  for (int n = 1; n <= 9; ++n) s += dragScript(layout::housePoint(n), {300, 210}) + "tick 10\n";
  s += "tick 300\n";
  yt::bench::runScriptedGame(state, "tarquel", s);
}
BENCHMARK(BM_TarquelDragsAndFlights)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
