// The HP meter's bar `ons.meter.bar`: its width in pixels stands for `hp`
// (one point of health is one pixel).
#pragma once

#include "runtime/clip.h"
#include "runtime/shape.h"

namespace yt::wintam {

class HpBar : public Clip {
 public:
  static constexpr double kHeight = 12;
  HpBar();
  double width() const { return width_; }
  void setWidth(double w);
  void setColour(Color c);

 private:
  void redraw();
  double width_ = 100;  // a full bar: the patient starts the game at hp 100
  Color colour_;
};

}  // namespace yt::wintam
