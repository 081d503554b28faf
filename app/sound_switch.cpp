// BGMm and SEm: the two switches of the open sound panel. Each shows "ON"
// with the button that switches it off, or "OFF" with the button that
// switches it on, and keeps the root's flag and the store "iroiro" in step.
// They react to the pointer going down.
#include <memory>

#include "app/app_root.h"
#include "app/caption_button.h"
#include "app/look.h"
#include "runtime/click_listener.h"
#include "runtime/library.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace yt::app {
namespace {

const char* const kPressKey = "sound_switch";

// The faces of a switch: green "ON" (pressing it switches off), grey "OFF".
RegisterButtonLook regOn("SWITCH_ON_FACE", captionLook("ON", rgb(0x56AE38), 80, 44, 20, 22));
RegisterButtonLook regOff("SWITCH_OFF_FACE", captionLook("OFF", rgb(0x8A8F9E), 80, 44, 20, 22));

struct SwitchKind {
  const char* caption;    // what the switch is for
  const char* offButton;  // shown at "ON"
  const char* onButton;   // shown at "OFF"
  const char* key;        // store key, and the root flag of the same name
  bool AppRoot::*flag;
  bool isMusic;
};

const SwitchKind kMusic{"MUSIC", "bgm_off_btn", "bgm_on_btn", "bgm_on", &AppRoot::bgm_on, true};
const SwitchKind kEffects{"EFFECTS", "se_off_btn", "se_on_btn", "se_on", &AppRoot::se_on, false};

Timeline switchTimeline(const SwitchKind& kind) {
  const Transform face = Transform::at(98, 0);
  return Timeline()
      .label("ON", 1)
      .stop(1)
      .label("OFF", 7)
      .stop(7)
      .child("SWITCH_ON_FACE", kind.offButton, 1, 6, face)
      .child("SWITCH_OFF_FACE", kind.onButton, 7, 7, face);
}

class SoundSwitch : public Clip {
 public:
  SoundSwitch(const Timeline& t, const SwitchKind& kind) : Clip(t), kind_(kind) {
    addTextField(*this, "caption", 0, 11, 94, {18, rgb(0xFFFFFF), true, TextField::Align::Left},
                 kind.caption);
  }

 protected:
  // First frame: show the root's flag as it is, and listen in that state.
  void onFirstFrame() {
    AppRoot* root = AppRoot::get();
    if (root && !(root->*kind_.flag)) {
      gotoAndStop("OFF");  // "OFF" then listens for itself
      return;
    }
    gotoAndStop("ON");
    listen(kind_.offButton, false);
  }
  void onOffFrame() { listen(kind_.onButton, true); }

 private:
  void listen(const char* button, bool switchesOn) {
    listenForPress(
        *this, button, [switchesOn](SoundSwitch& s) { s.onPress(switchesOn); }, kPressKey);
  }

  void onPress(bool switchesOn) {
    AppRoot* root = AppRoot::get();
    if (!root || !onStage()) return;
    if (switchesOn) {
      // The click plays while the flag is still off: switching effects on
      // makes no sound.
      root->se_F("f_push");
      root->*kind_.flag = true;
      root->save_F("S_iroiro", kind_.key, true);
      if (kind_.isMusic) {
        Screen* shown = root->vorn();
        if (shown && !shown->now_bgm.isAbsent()) shown->bgm_F(shown->now_bgm.toText());
      }
      stopListening(*this, kind_.onButton, kPressKey, PointerEvent::Press);
      gotoAndStop("ON");
    } else {
      if (kind_.isMusic) stage().stopAllSounds();
      root->se_F("f_push");
      root->*kind_.flag = false;
      root->save_F("S_iroiro", kind_.key, false);
      stopListening(*this, kind_.offButton, kPressKey, PointerEvent::Press);
      gotoAndStop("OFF");
    }
  }

  const SwitchKind& kind_;
};

class MusicSwitch : public SoundSwitch {
 public:
  MusicSwitch() : SoundSwitch(frameTable(), kMusic) {}

 private:
  static const Timeline& frameTable() {
    static const Timeline t = switchTimeline(kMusic)
                                  .at(1, &MusicSwitch::onFirstFrame)
                                  .at(7, &MusicSwitch::onOffFrame);
    return t;
  }
};

class EffectSwitch : public SoundSwitch {
 public:
  EffectSwitch() : SoundSwitch(frameTable(), kEffects) {}

 private:
  static const Timeline& frameTable() {
    static const Timeline t = switchTimeline(kEffects)
                                  .at(1, &EffectSwitch::onFirstFrame)
                                  .at(7, &EffectSwitch::onOffFrame);
    return t;
  }
};

RegisterClip<MusicSwitch> regMusic("BGMm");
RegisterClip<EffectSwitch> regEffects("SEm");

}  // namespace
}  // namespace yt::app
