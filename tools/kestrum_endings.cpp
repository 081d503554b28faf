// A tool beside the tests (no test runs it). Plays KESTRUM headless, in
// process, in every order of its eight panels (or in a fixed random sample
// of N orders) and counts how the games end: game over, the clear or the
// panda ending, and what the hero met on the way. Each order is one whole
// game through the headless player, from the title's button to the blinking
// retry button.
//   build/<dir>/tools/kestrum_endings [N] [JOBS] [--list]
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "runtime/player/player.h"

namespace {

std::string script(const std::string& order) {
  std::string s = "tap vorn.btn_kestrum\n";
  for (char n : order) {
    s += std::string("until vorn.panel.p") + n + " label on_stay\n";
    s += std::string("tap vorn.panel.p") + n + ".p_btn\n";
  }
  return s + "until vorn.footer.retry label tenmetsu within 30000\n";
}

// The ending and the events on the way, as one line's words.
std::string judge(const std::string& trace, int status) {
  if (status != 0) return "stuck";
  auto has = [&](const char* line) { return trace.find(line) != std::string::npos; };
  std::string r = has("bgm panda_over")        ? "panda"
                  : has("se vorn.s_se braboo") ? "clear"
                  : has("bgm gameover")        ? "gameover"
                                               : "unknown";
  if (has("waki_p23 true")) r += " panda_bought";
  if (has("text vorn.yuusha_st.lvl_txt MAX")) r += " rescue";
  if (has("se vorn.s_se bakudan")) r += " bomb_scene";
  if (has("bgm last")) r += " boss_war";
  return r;
}

// Plays `orders` and writes "order result" lines to `out`.
void playAll(const std::vector<std::string>& orders, const std::filesystem::path& dir,
             std::ostream& out) {
  yt::app::configure({.seed = 1, .dataDir = dir.string(), .lang = "en"});
  yt::player::Hooks hooks;
  hooks.start = yt::app::start;
  hooks.quit = yt::app::quit;
  for (const std::string& order : orders) {
    std::filesystem::remove_all(dir);
    std::istringstream in(script(order));
    std::ostringstream trace, err;
    int status;
    {
      yt::player::Player p(hooks, trace, err);
      status = p.run(in);
    }
    yt::app::quit();
    out << order << ' ' << judge(trace.str(), status) << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::vector<std::string> orders;
  std::string o = "12345678";
  do orders.push_back(o);
  while (std::next_permutation(o.begin(), o.end()));
  const size_t limit = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : orders.size();
  const int jobs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 4;
  const bool list = argc > 3 && std::string(argv[3]) == "--list";
  if (limit < orders.size()) {
    std::mt19937 rng(1);
    std::shuffle(orders.begin(), orders.end(), rng);
    orders.resize(limit);
  }
  const fs::path base = fs::temp_directory_path() /
                        ("yattsu_kestrum_endings_" + std::to_string(getpid()));
  fs::create_directories(base);
  std::vector<pid_t> children;
  for (int j = 0; j < jobs; ++j) {
    pid_t pid = fork();
    if (pid == 0) {
      std::vector<std::string> mine;
      for (size_t i = j; i < orders.size(); i += jobs) mine.push_back(orders[i]);
      {
        std::ofstream out(base / ("part" + std::to_string(j)));
        playAll(mine, base / ("data" + std::to_string(j)), out);
      }
      _exit(0);  // the parent's state is not ours to tear down
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) waitpid(pid, nullptr, 0);
  std::map<std::string, int> endings, routes;
  for (int j = 0; j < jobs; ++j) {
    std::ifstream in(base / ("part" + std::to_string(j)));
    std::string line;
    while (std::getline(in, line)) {
      if (list) std::cout << line << '\n';
      const std::string result = line.substr(9);
      ++routes[result];
      ++endings[result.substr(0, result.find(' '))];
    }
  }
  fs::remove_all(base);
  std::cout << "endings over " << std::min(limit, orders.size()) << " orders:\n";
  for (const auto& [ending, n] : endings) std::cout << "  " << ending << ' ' << n << '\n';
  std::cout << "by the way there:\n";
  for (const auto& [route, n] : routes) std::cout << "  " << route << ' ' << n << '\n';
  return 0;
}
