// A pressable-looking button: a rounded face over its shadow, a caption and
// optional art. The shell's controls are caption buttons whose look is
// chosen by their clip class, so a button placed by a timeline shows its
// caption from the start (nothing of it goes to the trace).
#pragma once

#include "runtime/source_place.h"
#include <string>
#include <vector>

#include "runtime/clip.h"

namespace yt::app {

struct ButtonLook {
  double width = 150;
  double height = 40;
  Color face = rgb(0x4A78C8);
  Color textColour = rgb(0xFFFFFF);
  std::string caption;
  double captionSize = 18;
  double captionY = -1;  // top of the caption; below 0: centred
  double radius = 12;
  std::vector<Shape> art;  // drawn on the face, under the caption
};

// The look of a plain caption button.
ButtonLook captionLook(std::string caption, Color face, double width = 150, double height = 40,
                       double captionSize = 18, double radius = 12,
                       Color textColour = rgb(0xFFFFFF));

class CaptionButton : public Clip {
 public:
  CaptionButton() = default;
  explicit CaptionButton(const ButtonLook& look) { dress(look); }
  // Draws the button. Call before it is on the stage.
  void dress(const ButtonLook& look);
};

// Registers a clip class that is a caption button with this look:
// `static RegisterButtonLook reg("SOUND_OPEN_BTN", {...});`
struct RegisterButtonLook {
  RegisterButtonLook(const char* cls, ButtonLook look, SourcePlace where = SourcePlace::here());
};

}  // namespace yt::app
