#include "frame/level_up_effect.h"

#include <algorithm>
#include <cmath>

#include "app/app_root.h"
#include "frame/game_container.h"
#include "frame/layout.h"
#include "frame/timeline_cache.h"
#include "runtime/art.h"

namespace yt::frame {

namespace {
constexpr int kRest = 6;
constexpr int kOn = 7;
constexpr int kSoundFrame = 12;
}  // namespace

LevelUpEffect::LevelUpEffect(const GameParams& params)
    : LevelUpEffect(params, cachedTimeline(params, "LEVEL_UP", &LevelUpEffect::buildTimeline)) {}

LevelUpEffect::LevelUpEffect(const GameParams& params, const Timeline& timeline)
    : Clip(timeline), params_(params) {
  setMouseEnabled(false);
  setMouseChildren(false);
  auto text = layout::makeText("lv_txt", -60, -10, 120, 20, rgb(0xd0302a), true);
  text->setText("LEVEL UP!");
  addChild(text);
  setVisible(false);
}

Timeline LevelUpEffect::buildTimeline(const GameParams& p) {
  const int removal = std::max(p.levelUp.removalFrame, kSoundFrame + 1);
  Timeline t;
  t.frames(removal + 1)
      .label("stay", kRest)
      .stop(kRest)
      .label("on", kOn)
      .at(1, &LevelUpEffect::onFirstFrame)
      .at(kSoundFrame, &LevelUpEffect::onSoundFrame)
      .at(removal, &LevelUpEffect::onRemoval)
      .code(removal + 1, [](Clip& c) { c.gotoAndStop("stay"); });
  return t;
}

void LevelUpEffect::bindTo(GameContainer& game) {
  madeByDupli_ = true;
  owner_ = game.weak_from_this();
  serial_ = game.gameSerial();
}

GameContainer* LevelUpEffect::ownGame() const {
  ClipPtr owner = owner_.lock();
  app::AppRoot* root = app::AppRoot::get();
  if (!owner || !root || root->vorn() != owner.get()) return nullptr;
  auto* g = static_cast<GameContainer*>(owner.get());
  return g->gameSerial() == serial_ && !g->gameClosed() ? g : nullptr;
}

bool LevelUpEffect::isMarkerCopy() const {
  // What dupli made is never the copy, whatever the marker's name: an effect
  // of a marker named "b…" still sounds and removes itself.
  return !madeByDupli_ && !name().empty() && name()[0] == 'b';
}

void LevelUpEffect::onFirstFrame() {
  if (isMarkerCopy()) {
    // The copy inside a marker: hidden, it rests at frame 6 for good.
    setVisible(false);
    play();
    return;
  }
  gotoAndPlay("on");
}

void LevelUpEffect::onSoundFrame() {
  // Made in another game start (a retry, or a return to the title since):
  // no calls, so nothing of this game counts into the next one.
  GameContainer* g = ownGame();
  if (!g) return;
  if (params_.levelUp.countsLevelUps) g->lvl_count += 1;
  g->se_F("lv_up");
  if (params_.levelUp.countsLevelUps) g->BGM_change_F();
}

void LevelUpEffect::onRemoval() { removeFromParent(); }

void LevelUpEffect::frameChanged() {
  const int f = currentFrame();
  if (f < kOn || isMarkerCopy()) {
    setVisible(false);
    return;
  }
  const int removal = std::max(params_.levelUp.removalFrame, kSoundFrame + 1);
  double k = art::progress(f, kOn, removal);
  setVisible(true);
  std::vector<Point> star;
  for (int i = 0; i < 10; ++i) {
    double r = (i % 2 == 0 ? 26 : 11) * (0.5 + k);
    double a = -M_PI / 2 + i * M_PI / 5 + k * 1.2;
    star.push_back({r * std::cos(a), -36 - 30 * k + r * std::sin(a)});
  }
  setShapes({Shape::polygon(star, layout::kHighlight, rgb(0xd0302a), 2)});
  if (Clip* text = child("lv_txt")) text->setY(-10 - 30 * k);
  setAlpha(k < 0.7 ? 1.0 : 1.0 - (k - 0.7) / 0.3 * 0.8);
}

}  // namespace yt::frame
