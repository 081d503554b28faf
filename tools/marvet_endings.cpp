// Plays whole MARVET games headless, in process, over many orders of the
// ten panels and counts how each game ended: which early ending finished
// it mid-turn, which of the endings after the tenth turn it reached, or
// whether a turn never ended. Three sets: orders drawn at random; orders
// drawn with the seed before the pipe and the pipe among the first five
// panels; and every one of the 2880 orders in which all six pipe pieces
// can be laid at all (see below). For each it reports how many laid all
// six pieces.
//
//   marvet_endings [--games N] [--seed S] [--show K]
//   marvet_endings --order "p2 p9 p5 ..."   (one game, and what it left)
//
// Not a test: it asserts nothing. It prints the counts, and for every
// ending the first K orders that reached it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/app.h"
#include "app/app_root.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/stage.h"

using namespace yt;
using yt::marvet::MarvetContainer;
using yt::marvet::MarvetScene;

namespace {

constexpr int kTurnWithin = 20000;  // ticks a turn may take before it counts as stuck

Clip* at(const std::string& path) {
  Clip* root = stage().root();
  return root ? root->find(path) : nullptr;
}

MarvetContainer* game() { return dynamic_cast<MarvetContainer*>(app::AppRoot::get()->vorn()); }

void tap(const std::string& path) {
  Clip* c = at(path);
  if (!c) return;
  const Rect b = c->bounds();
  const Point p{b.x + b.w / 2, b.y + b.h / 2};
  stage().pointerDown(p);
  stage().pointerUp(p);
}

// The clips whose frame scripts start an early ending or the ring's finish,
// and the frame each plays into when it does.
struct Trigger {
  const char* path;
  int frame;
  const char* ending;
};
const Trigger kTriggers[] = {
    {"vorn.all.t7.kubi", 42, "neck: caught again after one kick"},
    {"vorn.all.t7.kubi_nashi", 37, "bare tree top: the ball fell on it"},
    {"vorn.all.t7.kubi_nashi", 74, "bare tree top: off the turtle's head"},
    {"vorn.all.paip4_5", 120, "spring pipes: a spring on no pedestal"},
    {"vorn.all.p8.b1", 73, "spring: the ball swallowed"},
    {"vorn.all.p8.b2", 73, "spring: the ball swallowed"},
    {"vorn.all.p8.b3", 73, "spring: the ball swallowed"},
    {"vorn.all.t7.paip02.hobbit_guruguru", 55, "ring: the digger's first spin"},
};

// One tick; when the game's ending begins in it, what began it.
std::string tickAndWatch() {
  MarvetContainer* g = game();
  const bool before = g && g->endingBegun();
  std::vector<const char*> due;
  for (const Trigger& t : kTriggers) {
    Clip* c = at(t.path);
    if (c && c->isPlaying() && c->currentFrame() == t.frame - 1) due.push_back(t.ending);
  }
  stage().tick();
  g = game();
  if (!g || before || !g->endingBegun()) return "";
  const int f = g->scene() ? g->scene()->currentFrame() : 0;
  if (g->cong_chu == 1) return "clear";
  if (f > MarvetScene::kClearEnd && f <= MarvetScene::kClearSubEnd) return "clear_sub";
  if (!due.empty()) return due.front();
  return "roll-call after the tenth turn";
}

struct Outcome {
  std::string ending;
  int pieces = 0;     // pipe pieces laid
  std::string state;  // the levels and the flags the clear endings test
};

Outcome play(const std::vector<int>& order, const std::filesystem::path& dir) {
  std::filesystem::remove_all(dir);
  app::configure({.seed = 1, .dataDir = dir.string(), .lang = "en"});
  app::start();
  Outcome out;
  out.ending = "stuck: a turn never ended";
  auto until = [&](const std::function<bool()>& done) {
    for (int i = 0; i < kTurnWithin; ++i) {
      if (done()) return true;
      std::string e = tickAndWatch();
      if (!e.empty()) {
        out.ending = e;
        return false;
      }
    }
    return done();
  };
  tap("vorn.btn_marvet");
  bool ok = until([] { return at("vorn.all") != nullptr; });
  for (size_t i = 0; ok && i < order.size(); ++i) {
    const std::string panel = "vorn.panel.p" + std::to_string(order[i]);
    ok = until([&] {
      Clip* p = at(panel);
      return p && p->currentLabel() == "on_stay";
    });
    if (ok) tap(panel + ".p_btn");
  }
  if (ok) until([] { return false; });
  if (MarvetContainer* g = game()) {
    out.pieces = g->paip;
    out.state = "max_i " + std::to_string(g->max_i) + ", tsubo_sechi " +
                std::to_string(g->tsubo_sechi) + ", tsubo_ware " + std::to_string(g->tsubo_ware) +
                ", ball_ok " + std::to_string(g->ball_ok) + ", levels";
    for (int i = 1; i <= 10; ++i) out.state += " " + g->level(i).toText();
  }
  app::quit();
  return out;
}

std::string orderText(const std::vector<int>& order) {
  std::string s;
  for (int n : order) s += (s.empty() ? "p" : " p") + std::to_string(n);
  return s;
}

void report(const char* title, const std::vector<std::pair<std::vector<int>, Outcome>>& games,
            int show) {
  std::map<std::string, std::vector<const std::vector<int>*>> byEnding;
  std::map<int, int> byPieces;
  int allSix = 0;
  std::map<std::string, int> allSixEndings;
  for (const auto& [order, o] : games) {
    byEnding[o.ending].push_back(&order);
    byPieces[o.pieces] += 1;
    if (o.pieces == 6) {
      ++allSix;
      allSixEndings[o.ending] += 1;
    }
  }
  std::printf("\n%s: %zu games\n", title, games.size());
  for (const auto& [ending, orders] : byEnding) {
    std::printf("  %6zu  %s\n", orders.size(), ending.c_str());
    for (int i = 0; i < show && i < static_cast<int>(orders.size()); ++i) {
      std::printf("            %s\n", orderText(*orders[i]).c_str());
    }
  }
  std::printf("  pipe pieces laid:");
  for (const auto& [pieces, n] : byPieces) std::printf("  %d: %d", pieces, n);
  std::printf("\n  all six pieces laid in %d games", allSix);
  for (const auto& [ending, n] : allSixEndings) std::printf("; %d %s", n, ending.c_str());
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  int games = 2000;
  unsigned seed = 1;
  int show = 3;
  std::string only;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--games") games = std::atoi(argv[i + 1]);
    if (a == "--seed") seed = static_cast<unsigned>(std::atoi(argv[i + 1]));
    if (a == "--show") show = std::atoi(argv[i + 1]);
    if (a == "--order") only = argv[i + 1];
  }
  const auto dir = std::filesystem::temp_directory_path() /
                   ("yattsu_marvet_endings_" + std::to_string(getpid()));
  if (!only.empty()) {
    // One order, given as "2 9 5 ...": its ending and what it left.
    std::vector<int> order;
    std::istringstream in(only);
    for (std::string w; in >> w;) order.push_back(std::atoi(w.c_str() + (w[0] == 'p')));
    const Outcome o = play(order, dir);
    std::filesystem::remove_all(dir);
    std::printf("%s: %s, %d pipe pieces, %s\n", orderText(order).c_str(), o.ending.c_str(),
                o.pieces, o.state.c_str());
    return 0;
  }
  std::mt19937 rng(seed);
  std::vector<int> order{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

  std::vector<std::pair<std::vector<int>, Outcome>> random, pipeFirst;
  for (int n = 0; n < games; ++n) {
    std::shuffle(order.begin(), order.end(), rng);
    random.push_back({order, play(order, dir)});
  }
  // The seed before the pipe, the pipe among the first five.
  for (int n = 0; n < games; ++n) {
    do {
      std::shuffle(order.begin(), order.end(), rng);
    } while (std::find(order.begin(), order.end(), 5) > std::find(order.begin(), order.end(), 7) ||
             std::find(order.begin(), order.end(), 7) - order.begin() >= 5);
    pipeFirst.push_back({order, play(order, dir)});
  }
  // Every order that can lay all six pieces. Piece 5 waits for the way the
  // digger opens in his seventh turn of digging, which ends the eighth turn
  // at the earliest (the water and the digger in turns 1 and 2, no wait on
  // his way); so the pipe's fifth step can come in turn 9 at the earliest
  // and its sixth in turn 10: the pipe in turn 5, the seed before it (turn 3
  // or 4), the water and the digger in turns 1 and 2. The other six panels
  // fill the other six turns in every way.
  std::vector<std::pair<std::vector<int>, Outcome>> canLayAll;
  for (const auto& opening : {std::vector<int>{2, 9}, std::vector<int>{9, 2}}) {
    for (int seedTurn : {3, 4}) {
      std::vector<int> rest{1, 3, 4, 6, 8, 10};
      do {
        std::vector<int> o = opening;
        size_t r = 0;
        for (int turn = 3; turn <= 10; ++turn)
          o.push_back(turn == seedTurn ? 5 : turn == 5 ? 7 : rest[r++]);
        canLayAll.push_back({o, play(o, dir)});
      } while (std::next_permutation(rest.begin(), rest.end()));
    }
  }
  std::filesystem::remove_all(dir);
  report("Orders at random", random, show);
  report("Orders with the seed before the pipe and the pipe among the first five", pipeFirst, show);
  report(
      "Every order that can lay all six pipe pieces (water and digger first, the seed, the pipe in "
      "turn 5)",
      canLayAll, show);
  return 0;
}
