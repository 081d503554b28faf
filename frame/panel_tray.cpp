#include "frame/panel_tray.h"

#include <algorithm>
#include <cmath>

#include "frame/click_listener.h"
#include "frame/game_container.h"
#include "frame/layout.h"
#include "frame/live_game.h"
#include "frame/stop_registry.h"
#include "frame/timeline_cache.h"
#include "frame/verdict_badge.h"
#include "runtime/library.h"
#include "runtime/random.h"

namespace yt::frame {

namespace {
// WINTAM's opening-skip button on the tray's waiting frame.
class TraySkipButton : public Clip {
 public:
  TraySkipButton() {
    setShapes(layout::buttonShapes(120, 40, layout::kHighlight));
    auto t = layout::makeText("label", 0, 10, 120, 16, layout::kInk, true);
    t->setText("SKIP >>");
    addChild(t);
  }
};
RegisterClip<TraySkipButton> regSkip("FRAME_TRAY_SKIP_BUTTON");

// The tray's back plate.
class TrayPlate : public Clip {
 public:
  TrayPlate() {
    setMouseEnabled(false);
    setShapes({Shape::roundRect({2, 0, 476, layout::kTrayHeight}, 10, rgb(0xe9dfc8), layout::kInk, 2)});
  }
};
RegisterClip<TrayPlate> regPlate("FRAME_TRAY_PLATE");
}  // namespace

PanelTray::PanelTray(const GameParams& params)
    : PanelTray(params, cachedTimeline(params, "PANEL_TRAY", &PanelTray::buildTimeline)) {}

PanelTray::PanelTray(const GameParams& params, const Timeline& timeline)
    : Clip(timeline), params_(params) {}

Timeline PanelTray::buildTimeline(const GameParams& p) {
  const TrayParams& f = p.tray;
  Timeline t;
  t.frames(f.rollCall)
      .label("on", 3)
      .label("finish", f.finishLabel)
      .label("be", f.be)
      .stop(f.ready)
      .child("FRAME_TRAY_PLATE", "plate", 1, f.rollCall);
  for (int i = 1; i <= p.panels; ++i) {
    Point o = layout::panelOrigin(i, p.panels);
    t.child(p.classes.panel, "p" + std::to_string(i), 1, f.rollCall,
            Transform::at(o.x, o.y));
  }
  if (f.orderReveal) {
    t.child("ORDER_REVEAL_BUTTON", "junban_saihyouzi", 1, f.rollCall, Transform::at(434, 44));
  }
  if (f.waitsForOpening) {
    t.child("FRAME_TRAY_SKIP_BUTTON", "skip_btn", 1, 1, Transform::at(180, 50));
  }
  t.at(1, &PanelTray::onRegister)
      .at(2, &PanelTray::onShuffle)
      .at(f.reveal, &PanelTray::onReveal)
      .at(f.loop, &PanelTray::onLoop)
      .at(f.ready, &PanelTray::onReady)
      .at(f.rollCallStart, &PanelTray::onRollCallStart)
      .at(f.rollCall, &PanelTray::onRollCall);
  return t;
}

void PanelTray::onRegister() {
  if (params_.tray.waitsForOpening) listenForClick(*this, "skip_btn", &PanelTray::onSkipOpening);
  if (params_.tray.registers) registerForStop(*this);
  if (params_.tray.waitsForOpening) stop();
}

void PanelTray::onSkipOpening() {
  GameContainer* g = liveGame(*this);
  if (!g) return;
  stopListening(*this, "skip_btn");
  // The flag goes up before the scene skips, so the scene's end of the
  // opening always finds it raised.
  g->skip_on = true;
  if (Clip* scene = g->child("all")) scene->gotoAndPlay("skip");
}

void PanelTray::onShuffle() {
  if (!liveGame(*this)) return;
  const int n = params_.panels;
  p_array_org.clear();
  for (int i = 1; i <= n; ++i) p_array_org.push_back(i);
  p_array.clear();
  for (int draw = 0; draw < n; ++draw) {
    const int left = static_cast<int>(p_array_org.size());
    kkk = std::clamp(static_cast<int>(std::floor(random01() * left)), 0, left - 1);
    p_array.push_back(p_array_org[kkk]);
    p_array_org.erase(p_array_org.begin() + kkk);
  }
}

void PanelTray::onReveal() {
  if (!liveGame(*this) || p_array.empty()) return;
  if (Clip* panel = child("p" + std::to_string(p_array.front()))) panel->gotoAndPlay("on");
  p_array.erase(p_array.begin());
}

void PanelTray::onLoop() {
  if (!liveGame(*this)) {
    stop();
    return;
  }
  if (!p_array.empty()) gotoAndPlay("on");
}

void PanelTray::onReady() {
  GameContainer* g = liveGame(*this);
  if (!g) return;
  g->bgm_F(params_.firstMusic);
  if (Clip* retry = g->footer() ? g->footer()->child("retry") : nullptr) retry->gotoAndStop("on");
  for (int i = 1; i <= params_.panels; ++i) {
    if (Clip* panel = child("p" + std::to_string(i))) panel->gotoAndStop("on_stay");
  }
  stop();
}

void PanelTray::onRollCallStart() { k = 1; }

void PanelTray::onRollCall() {
  GameContainer* g = liveGame(*this);
  if (!g) return;
  if (k <= params_.panels) {
    if (Clip* panel = child("p" + std::to_string(k))) panel->gotoAndPlay("finish");
    ++k;
    gotoAndPlay("be");
    return;
  }
  stop();
  judge(*g);
}

int PanelTray::countLevels(GameContainer& g) {
  c.assign(params_.panels, 0);
  c_all = 0;
  for (int i = 1; i <= params_.panels; ++i) {
    Value lv = g.level(i);
    long long v = lv == Value("MAX") ? g.cap(i) : lv.toInt();
    c[i - 1] = static_cast<int>(std::max(0LL, v));
    c_all += c[i - 1];
  }
  return c_all;
}

void PanelTray::levelSumVerdict(PanelTray& tray, GameContainer& g) {
  const TrayParams& f = tray.params().tray;
  int sum = tray.countLevels(g);
  if (sum > f.sumBrabooAbove) {
    g.se_F("braboo");
  } else if (sum < f.sumBooBelow) {
    g.se_F("boo");
  }
}

void PanelTray::judge(GameContainer& g) {
  const TrayParams& f = params_.tray;
  g.clearLastEffect();
  if (f.verdict) {
    f.verdict(*this, g);
  } else {
    levelSumVerdict(*this, g);
  }
  showVerdict(g, g.lastEffect());
  if (f.afterVerdict) f.afterVerdict(*this, g);
  if (Clip* retry = g.footer() ? g.footer()->child("retry") : nullptr) retry->gotoAndPlay(f.retryAtEnd);
  g.game_owari = true;
}

}  // namespace yt::frame
