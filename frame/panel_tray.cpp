#include "frame/panel_tray.h"

#include <algorithm>
#include <cmath>

#include "runtime/click_listener.h"
#include "frame/game_container.h"
#include "frame/howto_button.h"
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
    setShapes(
        {Shape::roundRect({2, 0, 476, layout::kTrayHeight}, 10, rgb(0xe9dfc8), layout::kInk, 2)});
  }
};
RegisterClip<TrayPlate> regPlate("FRAME_TRAY_PLATE");

// The frames of the ends that follow the roll-call without a verdict.
constexpr int kCheer = 47;
constexpr int kResults = 48;
constexpr int kSceneArrow = 67;
constexpr int kHero = 68;

int lastFrame(const TrayParams& f) {
  switch (f.end) {
    case TrayEnd::CheerThenResults:
      return std::max(f.rollCall, kResults);
    case TrayEnd::HandOverToScene:
      return std::max(f.rollCall, kHero);
    case TrayEnd::Verdict:
      break;
  }
  return f.rollCall;
}
}  // namespace

PanelTray::PanelTray(const GameParams& params)
    : PanelTray(params, cachedTimeline(params, "PANEL_TRAY", &PanelTray::buildTimeline)) {}

PanelTray::PanelTray(const GameParams& params, const Timeline& timeline)
    : Clip(timeline), params_(params) {}

Timeline PanelTray::buildTimeline(const GameParams& p) {
  const TrayParams& f = p.tray;
  Timeline t;
  const int last = lastFrame(f);
  t.frames(last)
      .label("on", 3)
      .label("finish", f.finishLabel)
      .label("be", f.be)
      .stop(f.ready)
      .child("FRAME_TRAY_PLATE", "plate", 1, last);
  if (f.waitsForIntro) t.label("retry", 2);
  for (int i = 1; i <= p.panels; ++i) {
    Point o = layout::panelOrigin(i, p.panels);
    t.child(p.classes.panel, "p" + std::to_string(i), 1, last, Transform::at(o.x, o.y));
  }
  if (f.orderReveal) {
    t.child("ORDER_REVEAL_BUTTON", "junban_saihyouzi", 1, last, Transform::at(434, 44));
  }
  if (f.waitsForOpening) {
    t.child("FRAME_TRAY_SKIP_BUTTON", "skip_btn", 1, 1, Transform::at(180, 50));
  }
  t.at(1, &PanelTray::onRegister)
      .at(2, &PanelTray::onShuffle)
      .at(f.reveal, &PanelTray::onReveal)
      .at(f.loop, &PanelTray::onLoop)
      .at(f.finishLabel, &PanelTray::onFinish)
      .at(f.rollCallStart, &PanelTray::onRollCallStart)
      .at(f.rollCall, &PanelTray::onRollCall);
  // Ready on the loop frame itself: in the loop's last pass.
  if (f.ready != f.loop) t.at(f.ready, &PanelTray::onReady);
  if (f.end == TrayEnd::CheerThenResults) {
    t.at(kCheer, &PanelTray::onCheer).at(kResults, &PanelTray::onResults);
  }
  if (f.end == TrayEnd::HandOverToScene) {
    t.at(kSceneArrow, &PanelTray::onSceneArrow).at(kHero, &PanelTray::onHero);
  }
  return t;
}

void PanelTray::onRegister() {
  if (params_.tray.waitsForOpening) listenForClick(*this, "skip_btn", &PanelTray::onSkipOpening);
  if (params_.tray.registers) registerForStop(*this);
  if (params_.tray.waitsForOpening) stop();
  if (params_.tray.waitsForIntro) {
    GameContainer* g = liveGame(*this);
    // The first deal of a visit waits until the intro sends the tray to "retry".
    if (g && g->get("yazirushi_zumi_tsuujou") == Value(false)) stop();
  }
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
  GameContainer* g = liveGame(*this);
  if (!g) {
    stop();
    return;
  }
  if (params_.tray.waitsForIntro) g->set("yazirushi_zumi_tsuujou", true);
  // One deal per game, whatever sends the tray here again: a later arrival
  // goes on with the deal it has.
  if (dealt_) return;
  dealt_ = true;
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
  if (!liveGame(*this)) {
    stop();
    return;
  }
  if (p_array.empty()) return;
  if (Clip* panel = child("p" + std::to_string(p_array.front()))) panel->gotoAndPlay("on");
  p_array.erase(p_array.begin());
}

void PanelTray::onLoop() {
  if (!liveGame(*this)) {
    stop();
    return;
  }
  if (!p_array.empty()) {
    gotoAndPlay("on");
  } else if (params_.tray.ready == params_.tray.loop) {
    onReady();
  }
}

void PanelTray::onReady() {
  GameContainer* g = liveGame(*this);
  if (!g) return;
  stop();
  if (readyDone_) return;  // once per deal
  readyDone_ = true;
  g->bgm_F(params_.firstMusic);
  if (Clip* retry = g->footer() ? g->footer()->child("retry") : nullptr) retry->gotoAndStop("on");
  if (params_.tray.waitsForIntro && g->get("yazirushi_on") == Value(true)) {
    if (Clip* arrow = g->child("yazirushi")) arrow->gotoAndPlay("off");
  }
  for (int i = 1; i <= params_.panels; ++i) {
    if (Clip* panel = child("p" + std::to_string(i))) panel->gotoAndStop("on_stay");
  }
  offerHowToOnFirstVisit(*g);
}

void PanelTray::onFinish() {
  // From here on no panel takes a tap, even one that a turn still running
  // (after an early finish) sends back to "on_stay".
  rollCallBegun_ = true;
  for (int i = 1; i <= params_.panels; ++i) {
    if (Clip* panel = child("p" + std::to_string(i))) stopListening(*panel, "p_btn");
  }
}

void PanelTray::onRollCallStart() {
  // One roll-call per game: a second "finish" goes on with the first.
  if (rollCallCounted_) return;
  rollCallCounted_ = true;
  k = 1;
}

void PanelTray::onRollCall() {
  GameContainer* g = liveGame(*this);
  if (!g) return;
  if (k <= params_.panels) {
    if (Clip* panel = child("p" + std::to_string(k))) panel->gotoAndPlay("finish");
    ++k;
    gotoAndPlay("be");
    return;
  }
  if (ended_) {
    stop();
    return;
  }
  ended_ = true;
  switch (params_.tray.end) {
    case TrayEnd::Verdict:
      stop();
      judge(*g);
      break;
    case TrayEnd::CheerThenResults:
      break;  // plays on to the cheer
    case TrayEnd::HandOverToScene:
      g->game_owari = true;
      break;  // plays on to the scene's arrow
  }
}

void PanelTray::onCheer() {
  GameContainer* g = liveGame(*this);
  if (!g || g->t_max_i < params_.panels) return;
  stop();  // the cheer plays the tray on when it is over
  if (Clip* cheer = g->find("maku.cong")) cheer->gotoAndPlay("on");
}

void PanelTray::onResults() {
  GameContainer* g = liveGame(*this);
  if (!g) return;
  stop();
  g->game_owari = true;
  if (Clip* results = g->find("maku.tokei")) results->gotoAndPlay("on");
  if (Clip* retry = g->footer() ? g->footer()->child("retry") : nullptr) retry->gotoAndPlay("off");
}

void PanelTray::onSceneArrow() {
  GameContainer* g = liveGame(*this);
  if (!g) return;
  stop();  // the arrow plays the tray on when it has blinked
  if (Clip* arrow = g->find("all.yazirushi")) arrow->gotoAndPlay("on");
}

void PanelTray::onHero() {
  GameContainer* g = liveGame(*this);
  if (!g) return;
  stop();
  if (Clip* hero = g->find("all.player")) hero->play();
  if (Clip* skip = g->footer() ? g->footer()->child("f_skip") : nullptr) skip->gotoAndStop("on");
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
  if (Clip* retry = g.footer() ? g.footer()->child("retry") : nullptr)
    retry->gotoAndPlay(f.retryAtEnd);
  g.game_owari = true;
}

}  // namespace yt::frame
