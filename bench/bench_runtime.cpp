// Runtime throughput: ticking a tree of 1,000 playing clips with frame
// scripts, and creating and removing 1,000 timeline children.
#include <benchmark/benchmark.h>

#include "runtime/library.h"
#include "runtime/stage.h"

using namespace yt;

namespace {

const Timeline& scripted() {
  static const Timeline t = [] {
    Timeline tl(30);
    for (int f = 1; f <= 30; f += 3) {
      tl.code(f, [](Clip& c) { c.set("n", c.get("n").toInt() + 1); });
    }
    return tl;
  }();
  return t;
}

struct Scripted : Clip {
  Scripted() : Clip(scripted()) {}
};

// 1,000 spans that all start on frame 2 and end on frame 3.
const Timeline& spawner() {
  static const Timeline t = [] {
    Timeline tl(3);
    for (int i = 0; i < 1000; ++i) tl.child("BENCH_LEAF", "leaf" + std::to_string(i), 2, 2);
    return tl;
  }();
  return t;
}

struct Spawner : Clip {
  Spawner() : Clip(spawner()) {}
};

RegisterClip<Clip> regLeaf("BENCH_LEAF");

void TickThousandClips(benchmark::State& state) {
  Stage::reset();
  auto root = std::make_shared<Clip>();
  // Ten groups of a hundred, so the walk goes through nested children.
  for (int g = 0; g < 10; ++g) {
    auto group = std::make_shared<Scripted>();
    for (int i = 0; i < 99; ++i) group->addChild(std::make_shared<Scripted>());
    root->addChild(group);
  }
  stage().setRoot(root);
  stage().tick();
  for (auto _ : state) stage().tick();
  state.counters["ticks_per_second"] = benchmark::Counter(double(state.iterations()),
                                                          benchmark::Counter::kIsRate);
  Stage::reset();
}
BENCHMARK(TickThousandClips)->Unit(benchmark::kMicrosecond);

void CreateAndRemoveThousandChildren(benchmark::State& state) {
  Stage::reset();
  auto root = std::make_shared<Clip>();
  auto sp = std::make_shared<Spawner>();
  root->addChild(sp);
  stage().setRoot(root);
  for (auto _ : state) {
    sp->gotoAndStop(2);  // creates 1,000 children
    sp->gotoAndStop(3);  // removes them
  }
  state.counters["rounds_per_second"] = benchmark::Counter(double(state.iterations()),
                                                           benchmark::Counter::kIsRate);
  Stage::reset();
}
BENCHMARK(CreateAndRemoveThousandChildren)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
