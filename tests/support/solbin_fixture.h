// The SOLBIN game shown in process, as the root shows it at its label, with
// helpers to deal, place panels and play whole games, and a probe in place
// of the order sequencer that counts an area's hand-ons. Every wait is
// bounded by ticks, so a chain that never hands the turn on fails instead
// of hanging.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app_root.h"
#include "frame/turn_scene.h"
#include "games/solbin/solbin_container.h"
#include "games/solbin/solbin_params.h"
#include "games/solbin/solbin_scene_flags.h"
#include "runtime/library.h"
#include "runtime/store.h"
#include "runtime/text_field.h"
#include "tests/support/app_fixture.h"

namespace yt::test {

class SolbinFixture : public AppFixture {
 protected:
  SolbinFixture() : AppFixture("yt_solbin_test") {}
  void SetUp() override {
    AppFixture::SetUp();
    show();
  }
  // Shows SOLBIN as the root's `vorn`, as the root does at its label.
  void show() {
    auto* root = app::AppRoot::get();
    ASSERT_NE(root, nullptr);
    if (Clip* shown = root->child("vorn")) root->removeChild(*shown);
    root->gotoAndStop(app::kRootTitleFrame + 1);
    ClipPtr c = createClip(solbin::kContainerClass);
    c->setName("vorn");
    root->addChildAt(c, 0);
    if (Clip* footer = root->child("footer")) footer->gotoAndStop("game");
    ASSERT_TRUE(tickUntil([&] { return at("vorn.panel") != nullptr; }, 10))
        << "the container's entry and game start";
  }
  solbin::SolbinContainer& game() {
    auto* g = dynamic_cast<solbin::SolbinContainer*>(app::AppRoot::get()->vorn());
    if (!g) throw std::runtime_error("SOLBIN is not shown");
    return *g;
  }
  Store& store() { return Store::open("solbin"); }
  void waitDealt() {
    ASSERT_TRUE(tickUntil([&] {
      for (int i = 1; i <= 6; ++i) {
        if (labelOf("vorn.panel.p" + std::to_string(i)) != "on_stay") return false;
      }
      return labelOf("vorn.footer.retry") == "on";
    }));
  }
  // Places panel n and runs its turn to its end, `eachTick` after every
  // frame.
  void playTurn(int n, const std::function<void()>& eachTick = {}) {
    tap("vorn.panel.p" + std::to_string(n) + ".p_btn");
    ASSERT_EQ(game().vorn_chu, 1) << "panel " << n << " did not take the tap";
    for (int i = 0; i < kTurnWithin && game().vorn_chu != 0; ++i) {
      tick();
      if (eachTick) eachTick();
    }
    ASSERT_EQ(game().vorn_chu, 0) << "the turn of panel " << n << " never ended";
  }
  // Plays the six panels in order 1..6; `beforeLast` runs before the last tap.
  // The results then judge the children on the landscape as a game starts
  // (resetLandscape), so the collection's bookkeeping is checked on a known
  // set; the landscape's own flags are tested with the areas.
  void playGame(const std::function<void()>& beforeLast = {}) {
    waitDealt();
    for (int n = 1; n <= 6; ++n) {
      if (n == 6 && beforeLast) beforeLast();
      playTurn(n);
      if (n < 6) {
        EXPECT_EQ(labelOf("vorn.footer.kids"), "on") << "after turn " << n;
      }
    }
    resetLandscape();
  }
  // Puts the scene flags back as a game starts, so that the judging at the
  // results sees what the reset brings, whatever the areas built.
  void resetLandscape() { solbin::resetSceneFlags(game()); }
  bool resultsOver() { return labelOf("vorn.footer.retry") == "tenmetsu"; }
  // Medals found in this game, by store key.
  std::vector<std::string> medalNames() {
    std::vector<std::string> out;
    for (const auto& m : game().kids_medal_array) {
      if (auto c = m.lock()) out.push_back(c->name());
    }
    return out;
  }

  // Replaces the order sequencer with a clip that only records that it was
  // played on: the hand-ons of an area played outside a turn.
  void probeHandOns() {
    frame::TurnScene* scene = game().all();
    if (Clip* seq = scene->child("junban")) scene->removeChild(*seq);
    probe_ = std::make_shared<Clip>();
    probe_->setName("junban");
    probe_->stop();
    scene->addChild(probe_);
    handOns = 0;
  }
  // Ticks until `done` (at most `within` frames), counting the hand-ons on
  // the way; `eachTick` after every frame.
  bool tickCounting(const std::function<bool()>& done, int within,
                    const std::function<void()>& eachTick = {}) {
    for (int i = 0; i < within; ++i) {
      if (done()) return true;
      tick();
      if (eachTick) eachTick();
      if (probe_ && probe_->isPlaying()) {
        ++handOns;
        probe_->stop();
      }
    }
    return done();
  }
  // Ticks until the area hands the turn on once more.
  bool untilHandedOn(int within, const std::function<void()>& eachTick = {}) {
    const int before = handOns;
    return tickCounting([&] { return handOns > before; }, within, eachTick);
  }

  static constexpr int kTurnWithin = 8000;  // frames a whole turn may take
  int handOns = 0;                          // hand-ons the probe saw since probeHandOns()

 private:
  ClipPtr probe_;
};

}  // namespace yt::test
