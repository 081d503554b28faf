// The MARVET game shown on a fresh app, for tests that set the scene's
// state in process and watch its clips: the container and scene, clips by
// path, and whether a clip handed the turn on (the order sequencer, held
// waiting, was played).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/app_root.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_scene.h"
#include "tests/support/app_fixture.h"

namespace yt::test {

class MarvetFixture : public AppFixture {
 protected:
  explicit MarvetFixture(std::string dirName) : AppFixture(std::move(dirName)) {}

  void SetUp() override {
    AppFixture::SetUp();
    tap("vorn.btn_marvet");
    ASSERT_TRUE(tickUntil([&] { return at("vorn.all") != nullptr; }, 10));
  }

 public:
  using AppFixture::tick;
  using AppFixture::tickUntil;

  marvet::MarvetContainer& g() {
    return *dynamic_cast<marvet::MarvetContainer*>(app::AppRoot::get()->vorn());
  }
  marvet::MarvetScene& s() { return *g().scene(); }
  Clip& clip(const std::string& path) { return clipAt(path); }
  std::string label(const std::string& path) { return labelOf(path); }
  // Ticks one frame at a time until `path` shows `want`; the ticks it took.
  int ticksUntilLabel(const std::string& path, const std::string& want, int within) {
    for (int n = 1; n <= within; ++n) {
      tick();
      if (label(path) == want) return n;
    }
    return -1;
  }
  // Runs frames until the clip at `path` shows frame `f`.
  bool untilFrame(const std::string& path, int f, int within = 400) {
    return tickUntil([&] { return at(path) && at(path)->currentFrame() == f; }, within);
  }
  // Whether a clip handed the turn on: the order sequencer was played.
  bool handedOn() { return clip("vorn.all.junban").isPlaying(); }
  void sequencerWaits() { clip("vorn.all.junban").stop(); }
  // Ticks until a clip hands the turn on; the ticks it took, or -1.
  int ticksUntilHandedOn(int within = 400) {
    for (int n = 0; n <= within; ++n) {
      if (handedOn()) return n;
      tick();
    }
    return -1;
  }
};

}  // namespace yt::test
