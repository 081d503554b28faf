// SOUND_PANEL: the footer's sound button. Closed at "stay"; a press on
// `sound_btn` opens it at "on", where `bgm_se` shows the music switch and
// the effect switch and `sound_on_btn` closes it again. It reacts to the
// pointer going down, not to a full click.
#include <memory>

#include "app/app_root.h"
#include "app/caption_button.h"
#include "app/look.h"
#include "runtime/click_listener.h"
#include "runtime/library.h"

namespace yt::app {
namespace {

const char* const kPressKey = "sound_panel";

RegisterButtonLook regOpen("SOUND_OPEN_BTN", captionLook("\u266A SOUND", rgb(0x23A596)));
RegisterButtonLook regClose("SOUND_CLOSE_BTN", captionLook("\u2715 CLOSE", rgb(0xF2B33D), 150, 40,
                                                           18, 12, rgb(0x2B2F45)));

// Where the panel's parts stand, in the footer's coordinates.
const Transform kButtonPlace = Transform::at(318, 8);
const Transform kBoxPlace = Transform::at(262, -142);

class SoundPanel : public Clip {
 public:
  SoundPanel() : Clip(frameTable()) {}

 private:
  static const Timeline& frameTable() {
    static const Timeline t = Timeline()
                                  .label("stay", 1)
                                  .stop(1)
                                  .label("on", 7)
                                  .stop(7)
                                  .child("SOUND_OPEN_BTN", "sound_btn", 1, 6, kButtonPlace)
                                  .child("SOUND_CLOSE_BTN", "sound_on_btn", 7, 7, kButtonPlace)
                                  .child("SOUND_SWITCH_BOX", "bgm_se", 7, 7, kBoxPlace)
                                  .at(1, &SoundPanel::onClosed)
                                  .at(7, &SoundPanel::onOpen);
    return t;
  }

  void onClosed() { listenForPress(*this, "sound_btn", &SoundPanel::onOpenPress, kPressKey); }
  void onOpen() { listenForPress(*this, "sound_on_btn", &SoundPanel::onClosePress, kPressKey); }

  void onOpenPress() { toggle("sound_btn", "on"); }
  void onClosePress() { toggle("sound_on_btn", "stay"); }

  void toggle(const std::string& button, const std::string& to) {
    AppRoot* root = AppRoot::get();
    if (!root || !onStage()) return;
    root->se_F("f_push");
    stopListening(*this, button, kPressKey, PointerEvent::Press);
    gotoAndStop(to);
  }
};

// SOUND_SWITCH_BOX: the open panel's box holding BGMm and SEm.
class SoundSwitchBox : public Clip {
 public:
  SoundSwitchBox() : Clip(frameTable()) {
    setShapes({
        Shape::roundRect({0, 4, 206, 128}, 16, 0x40000000),
        Shape::roundRect({0, 0, 206, 128}, 16, rgb(0x2B2F45), rgb(0xF2B33D), 3),
    });
  }

 private:
  static const Timeline& frameTable() {
    static const Timeline t = Timeline()
                                  .stop(1)
                                  .child("BGMm", "BGMm", 1, 1, Transform::at(14, 12))
                                  .child("SEm", "SEm", 1, 1, Transform::at(14, 70));
    return t;
  }
};

RegisterClip<SoundPanel> reg("SOUND_PANEL");
RegisterClip<SoundSwitchBox> regBox("SOUND_SWITCH_BOX");

}  // namespace
}  // namespace yt::app
