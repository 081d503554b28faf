/*
 * Gives stage clips their shared steps: a clip waits on frame 1 until it is played, and its frame
 * scripts then hand the turn on, move the patient or show a prop, skipping a patient or prop that
 * is absent.
 */
#include "games/wintam/wintam_stage_clip.h"

#include "frame/scene_item.h"
#include "frame/stop_registry.h"
#include "games/wintam/wintam_container.h"

namespace yt::wintam {

Timeline StageClip::base(int frames) {
  Timeline tl;
  tl.frames(frames).stop(1);
  return tl;
}

void StageClip::onPlainStep() {
  stop();
  frame::handOn(*this);
}

// Sets the flag before stepping back, and does not hand the turn on itself.
void StageClip::onSkip2Step() {
  auto* g = wintamGame(*this);
  if (!g) return;
  g->setFlag("skip2", 1);
  prevFrame();
}

void StageClip::onRegister() { frame::registerForStop(*this); }

void StageClip::patientPlays(const std::string& label) {
  auto* g = wintamGame(*this);
  if (!g) return;
  if (Clip* patient = g->patient()) patient->gotoAndPlay(label);
}

void StageClip::showProp(const std::string& name, bool shown) {
  if (Clip* prop = child(name)) prop->setVisible(shown);
}

}  // namespace yt::wintam
