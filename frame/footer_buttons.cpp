/*
 * Builds the row of controls under the game: a one-frame footer that places its children, a retry
 * button that restarts the game, and a fast-forward button that changes the stage rate. Each
 * button keeps its state as its current timeline frame, and the code on that frame adds or drops
 * the tap listener. Taps look up the running game first and do nothing without one. A retry also
 * reaches across to the fast-forward button through the shared footer and puts it to rest.
 */
#include "frame/footer_buttons.h"

#include "runtime/click_listener.h"
#include "frame/game_container.h"
#include "frame/layout.h"
#include "frame/live_game.h"
#include "frame/timeline_cache.h"
#include "runtime/library.h"
#include "runtime/stage.h"

namespace yt::frame {

namespace {

constexpr double kRetryH = 44;
constexpr double kSkipW = 150, kSkipH = 44;

// The faces of the fast-forward button's states.
class SkipFace : public Clip {
 public:
  // The pressed face sets its caption 3 lower, at 14 instead of 11, and the dimmed colour also
  // greys the text.
  SkipFace(Color color, bool pressed, const std::string& caption) {
    setShapes(layout::buttonShapes(kSkipW, kSkipH, color, pressed));
    auto t = layout::makeText("label", 0, pressed ? 14 : 11, kSkipW, 17,
                              color == layout::kDimmed ? rgb(0x7a7a80) : layout::kPaper, true);
    t->setText(caption);
    addChild(t);
  }
};
struct SkipOffFace : SkipFace {
  SkipOffFace() : SkipFace(layout::kDimmed, false, ">> FAST") { setMouseEnabled(false); }
};
struct SkipOnFace : SkipFace {
  SkipOnFace() : SkipFace(layout::kButton, false, ">> FAST") {}
};
struct SkipPushFace : SkipFace {
  SkipPushFace() : SkipFace(rgb(0xe0662f), true, ">> FAST ON") {}
};
// These names are the strings the timelines below place children by, so a change must be made in
// both places.
RegisterClip<SkipOffFace> regOff("FRAME_SKIP_OFF");
RegisterClip<SkipOnFace> regOn("FRAME_SKIP_BTN");
RegisterClip<SkipPushFace> regPush("FRAME_SKIP_PUSH_BTN");

class FooterPlate : public Clip {
 public:
  FooterPlate() {
    setMouseEnabled(false);
    setShapes({Shape::rect({0, 0, 480, layout::kFooterHeight}, rgb(0xd9cfb8))});
  }
};
RegisterClip<FooterPlate> regPlate("FRAME_FOOTER_PLATE");

// A footer that holds more than retry and fast-forward gives retry less room.
bool holdsOwnButtons(const GameParams& p) {
  return !p.howTo.store.empty() || !p.footer.buttons.empty();
}
// Both the button's drawing and the place of its right-hand neighbour come from this width, so
// they stay in step.
double retryWidth(const GameParams& p) { return holdsOwnButtons(p) ? 120 : 150; }

constexpr int kRetryOn = 2;
constexpr int kTenmetsu = 10;
constexpr int kTenmetsuEnd = 25;
constexpr int kRetryOff = 30;
constexpr int kRetryOffStay = 31;

}  // namespace

// --- GAME_FOOTER -----------------------------------------------------------

GameFooter::GameFooter(const GameParams& params)
    : GameFooter(params, cachedTimeline(params, "GAME_FOOTER", &GameFooter::buildTimeline)) {}

// Only a reference to the parameters is kept, so they must outlive the clip.
GameFooter::GameFooter(const GameParams& params, const Timeline& timeline)
    : Clip(timeline), params_(params) {}

Timeline GameFooter::buildTimeline(const GameParams& p) {
  Timeline t;
  t.frames(1)
      .child("FRAME_FOOTER_PLATE", "plate", 1, 1)
      .child(p.classes.retry, "retry", 1, 1, Transform::at(16, 6))
      .child(p.classes.skip, "f_skip", 1, 1, Transform::at(480 - 16 - kSkipW, 6));
  // A how-to button by itself makes retry narrow, so it starts at 16 + 120 + 8 = 144, while
  // fast-forward starts at 480 - 16 - 150 = 314.
  if (!p.howTo.store.empty()) {
    t.child(p.classes.howTo, "f_how_to", 1, 1, Transform::at(16 + retryWidth(p) + 8, 6));
  }
  for (const FooterButton& b : p.footer.buttons)
    t.child(b.cls, b.name, 1, 1, Transform::at(b.x, b.y));
  return t;
}

// --- RETRY_BUTTON ----------------------------------------------------------

RetryButton::RetryButton(const GameParams& params)
    : RetryButton(params, cachedTimeline(params, "RETRY_BUTTON", &RetryButton::buildTimeline)) {}

// The inner button is made here rather than placed by the timeline, so one clip serves all frames.
// The closing call paints frame 1 and needs that child in place; inside a constructor it runs this
// class's version, even for a subclass.
RetryButton::RetryButton(const GameParams& params, const Timeline& timeline)
    : Clip(timeline), params_(params) {
  auto btn = std::make_shared<Clip>();
  btn->setName("retry_btn");
  auto label = layout::makeText("label", 0, 11, retryWidth(params), 17, layout::kPaper, true);
  label->setText("RETRY");
  btn->addChild(label);
  addChild(btn);
  frameChanged();
}

// Playing from "tenmetsu" runs to frame 25 and jumps back, so the blink never drifts on into "off"
// at 30. Frame 1 stops without listening, which keeps a new button deaf until it is sent to "on"
// or "tenmetsu".
Timeline RetryButton::buildTimeline(const GameParams&) {
  Timeline t;
  t.frames(kRetryOffStay)
      .stop(1)
      .label("on", kRetryOn)
      .stop(kRetryOn)
      .label("tenmetsu", kTenmetsu)
      .label("off", kRetryOff)
      .label("off_stay", kRetryOffStay)
      .stop(kRetryOffStay)
      .at(kRetryOn, &RetryButton::onListen)
      .at(kTenmetsu, &RetryButton::onListen)
      .code(kTenmetsuEnd, [](Clip& c) { c.gotoAndPlay("tenmetsu"); })
      .at(kRetryOff, &RetryButton::onOff);
  return t;
}

// Reached again on each pass of the blink loop, so the call has to bear repeating.
void RetryButton::onListen() { listenForClick(*this, "retry_btn", &RetryButton::click_F); }

void RetryButton::onOff() {
  stopListening(*this, "retry_btn");
  gotoAndStop("off_stay");
}

void RetryButton::click_F() {
  GameContainer* g = liveGame(*this);
  if (!g) return;
  // Restarting can drop the old footer and this button with it while the handler is still running;
  // these references keep both objects alive until it returns.
  ClipPtr keepSelf = shared_from_this();
  ClipPtr keepGame = g->shared_from_this();
  retryGame(*g);
}

void RetryButton::retryGame(GameContainer& g) {
  if (params_.generation == Generation::Later) {
    retryBehindCurtain(g);
    return;
  }
  // Silence comes before the push sound, which would otherwise be cut off too.
  stage().stopAllSounds();
  g.se_F("f_push");
  g.now_bgm = params_.retryMusic;  // nothing plays: the new deal starts it
  g.vorn_chu = 0;
  // Done while the old footer is still in place; the lookup further down is made afresh because
  // the restart has replaced it.
  if (Clip* skip = g.footer() ? g.footer()->child("f_skip") : nullptr) skip->gotoAndStop("off");
  g.panel_zumi_i = 0;
  g.junban.clear();
  g.all_mc_stop_F();
  g.gotoAndPlay("retry");  // the game start rebuilds scene, tray and footer now
  g.skip_off_F();
  // This button left with the old footer; the new game's retry button takes
  // its last step, so it listens again only once the new tray has dealt.
  if (Clip* retry = g.footer() ? g.footer()->child("retry") : nullptr) retry->gotoAndPlay("off");
}

void RetryButton::retryBehindCurtain(GameContainer& g) {
  // Until the curtain restarts it, the old game acts on nothing: no taps,
  // sounds, turn ends or roll-call behind the curtain (a turn ending there
  // would free the panels and could carry fast-forward into the new game).
  g.closeGame();
  stage().stopAllSounds();
  g.se_F("f_push");
  g.bgm_F(params_.retryMusic);
  if (params_.footer.retryRestsSequencer) {
    if (Clip* seq = g.find("all.junban")) seq->gotoAndStop("stay");
  }
  if (Clip* skip = g.footer() ? g.footer()->child("f_skip") : nullptr) skip->gotoAndStop("off");
  g.panel_zumi_i = 0;
  g.junban.clear();
  // This only sets the curtain closing. The restart comes at its frame 31, so the steps below
  // still act on the old game.
  if (Clip* curtain = g.child("maku")) curtain->gotoAndPlay("retry");
  // Resting the fast-forward button does not touch the stage rate, so it is put back here;
  // otherwise the curtain would close at the fast rate.
  stage().setFrameRate(g.fps_org);
  g.fps_i = g.fps_org;
  if (Clip* tray = g.child("panel")) {
    // Panels are numbered from 1 through panel_i. Those no longer available keep the look they
    // have.
    for (int i = 1; i <= g.panel_i; ++i) {
      if (!g.available(i)) continue;
      if (Clip* panel = tray->child("p" + std::to_string(i))) panel->gotoAndStop("kinshi");
    }
  }
  // The button stays on screen until the restart, so it must stop listening or a second tap could
  // retry again.
  gotoAndPlay("off");
}

void RetryButton::frameChanged() {
  const int f = currentFrame();
  const bool listening = f >= kRetryOn && f < kRetryOff;
  // The face changes every 4 frames: 10 to 13 lit, 14 to 17 plain, 18 to 21 lit, 22 to 25 plain,
  // which makes two even blinks per loop.
  const bool blinkLit = f >= kTenmetsu && f < kRetryOff && ((f - kTenmetsu) / 4) % 2 == 0;
  Color face = !listening ? layout::kDimmed : blinkLit ? rgb(0xe0662f) : rgb(0x3f9a5a);
  if (Clip* btn = child("retry_btn"))
    btn->setShapes(layout::buttonShapes(retryWidth(params_), kRetryH, face));
}

// --- SKIP_BUTTON -----------------------------------------------------------

SkipButton::SkipButton(const GameParams& params)
    : SkipButton(params, cachedTimeline(params, "SKIP_BUTTON", &SkipButton::buildTimeline)) {}

SkipButton::SkipButton(const GameParams& params, const Timeline& timeline)
    : Clip(timeline), params_(params) {}

// Each of the three frames stops and holds its own face, so the state changes only by an explicit
// jump to a label.
Timeline SkipButton::buildTimeline(const GameParams& p) {
  Timeline t;
  t.frames(3)
      .label("off", 1)
      .stop(1)
      .label("on", 2)
      .stop(2)
      .label("on_push", 3)
      .stop(3)
      .child("FRAME_SKIP_OFF", "skip_off", 1, 1)
      .child("FRAME_SKIP_BTN", "skip_btn", 2, 2)
      .child("FRAME_SKIP_PUSH_BTN", "skip_push_btn", 3, 3)
      .at(1, &SkipButton::onOff)
      .at(2, &SkipButton::onOn)
      .at(3, &SkipButton::onPush);
  if (!p.footer.skipCue.empty()) t.child(p.footer.skipCue, "cue", 3, 3);
  return t;
}

void SkipButton::keepSkipOn(bool running) {
  // Without the flag, skip_on is left untouched rather than cleared.
  if (!params_.footer.skipOnFlag) return;
  if (GameContainer* g = liveGame(*this)) g->skip_on = running;
}

void SkipButton::onOff() { keepSkipOn(false); }

// Also reached when a running fast-forward is tapped off, hence the flag is cleared before
// listening.
void SkipButton::onOn() {
  keepSkipOn(false);
  listenForClick(*this, "skip_btn", &SkipButton::click_skip_F);
}

void SkipButton::onPush() {
  keepSkipOn(true);
  listenForClick(*this, "skip_push_btn", &SkipButton::click_skip_push_F);
}

void SkipButton::click_skip_F() {
  GameContainer* g = liveGame(*this);
  if (!g) return;
  g->se_F("f_push");
  stage().setFrameRate(g->fps_fff);
  if (!params_.footer.skipSound.empty()) g->se_F(params_.footer.skipSound);
  // The listener goes before the jump, because skip_btn is placed on frame 2 alone and could not
  // be looked up from frame 3.
  stopListening(*this, "skip_btn");
  gotoAndStop("on_push");
}

void SkipButton::click_skip_push_F() {
  GameContainer* g = liveGame(*this);
  if (!g) return;
  g->se_F("f_push");
  stage().setFrameRate(g->fps_org);
  stopListening(*this, "skip_push_btn");
  // Goes back to "on" rather than "off", so fast-forward can be tapped again at once.
  gotoAndStop("on");
}

}  // namespace yt::frame
