#include "app/app_root.h"

#include <memory>

#include "app/games.h"
#include "runtime/device.h"
#include "runtime/language.h"
#include "runtime/library.h"
#include "runtime/settings.h"
#include "runtime/stage.h"
#include "runtime/store.h"
#include "runtime/trace.h"

namespace yt::app {

namespace {

RegisterClip<AppRoot> reg("APP_ROOT");

}  // namespace

// Frames 1 and 2 start the app; the title stands on frame 6 and every game
// label on a frame of its own after it, each showing its screen as `vorn`.
// The effect stage and the footer stay on every frame, above the screen.
const Timeline& AppRoot::frameTable() {
  static const Timeline t = [] {
    Timeline tl;
    tl.label("title_gamen", kRootTitleFrame).stop(kRootTitleFrame);
    tl.child("TITLE_MENU", "vorn", kRootTitleFrame, kRootTitleFrame);
    int frame = kRootFirstGameFrame;
    for (const GameEntry& g : games()) {
      tl.label(g.label, frame).stop(frame).child(g.container, "vorn", frame, frame);
      ++frame;
    }
    const int last = frame - 1;
    tl.child("SHELL_SE_STAGE", "s_se", 1, last);
    tl.child("APP_FOOTER", "footer", 1, last, Transform::at(0, kFooterTop));
    tl.at(1, &AppRoot::onSetup).at(2, &AppRoot::onStart).at("title_gamen", &AppRoot::onTitle);
    for (const GameEntry& g : games()) tl.at(g.label, &AppRoot::onGameLabel);
    return tl;
  }();
  return t;
}

AppRoot::AppRoot() : Clip(frameTable()) {}

AppRoot* AppRoot::get() { return dynamic_cast<AppRoot*>(stage().root()); }

Screen* AppRoot::vorn() const { return dynamic_cast<Screen*>(child("vorn")); }

void AppRoot::onSetup() {
  stage().setQuality(Stage::Quality::Best);
  stage().setScaleMode(Stage::ScaleMode::ShowAll);
  stage().setAlign(Stage::Align::Top);
  gotoAndStop(2);  // start-up goes on at once, within the same tick
}

void AppRoot::onStart() {
  banner_F();
  std::weak_ptr<Clip> self = weak_from_this();
  stage().onDeactivate([self] {
    if (auto root = std::dynamic_pointer_cast<AppRoot>(self.lock())) root->deactivate_F();
  });
  stage().onActivate([self] {
    if (auto root = std::dynamic_pointer_cast<AppRoot>(self.lock())) root->activate_F();
  });
  lang_i = deviceLanguage();
  fps_org = 17;
  stores.open("S_iroiro", "iroiro");
  shoki_all_F();
  gotoAndStop("title_gamen");
}

void AppRoot::onTitle() {
  trace::emit("screen", "title_gamen");
  stage().stopAllSounds();
  stage().setFrameRate(fps_org);
}

void AppRoot::onGameLabel() { trace::emit("screen", currentLabel()); }

void AppRoot::banner_F() {
  AdBanner& banner = adBanner();
  if (!banner.supported()) return;
  banner.start(settings().advertUnitId);
  banner.showSmartBannerBottomCentre();
}

void AppRoot::deactivate_F() {
  // A second focus loss without an activation between keeps what the first
  // one remembered; copying the cleared switches would lose the user's choice.
  if (!in_background_) {
    back_mae_bgm = bgm_on;
    back_mae_se = se_on;
    in_background_ = true;
  }
  bgm_on = false;
  se_on = false;
  if (Clip* shown = child("vorn")) {
    if (Clip* music = shown->child("s_bgm")) music->gotoAndPlay("OFF");
  }
  stage().stopAllSounds();
}

void AppRoot::activate_F() {
  // Only an activation that follows a focus loss restores the switches; the
  // platform's activation at start-up would otherwise switch both off.
  if (!in_background_) return;
  in_background_ = false;
  se_on = back_mae_se;
  bgm_on = back_mae_bgm;
  if (!bgm_on) return;
  Screen* shown = vorn();
  // A screen that has asked for no music yet has nothing to resume.
  if (shown && !shown->now_bgm.isAbsent()) shown->bgm_F(shown->now_bgm.toText());
}

void AppRoot::se_F(const std::string& label) {
  if (!se_on) return;
  if (Clip* stageClip = child("s_se")) stageClip->gotoAndPlay(label);
}

void AppRoot::save_F(const std::string& member, const std::string& key, const Value& value) {
  stores.save(member, key, value);
}

void AppRoot::shoki_F(const std::string& member, const std::string& key, const Value& value) {
  stores.saveDefault(member, key, value);
}

void AppRoot::shoki_all_F() {
  shoki_F("S_iroiro", "se_on", true);
  shoki_F("S_iroiro", "bgm_on", true);
  Store* iroiro = S_iroiro();
  if (!iroiro) return;
  se_on = iroiro->get("se_on").truthy();
  bgm_on = iroiro->get("bgm_on").truthy();
}

}  // namespace yt::app
