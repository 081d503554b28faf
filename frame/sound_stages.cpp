/*
 * Turns a game's sound layout into the timelines of two clips, one for effects and one for music.
 * Each constructor gets its timeline through cachedTimeline, which runs buildTimeline only on the
 * first request for a given row. Both builders put down their own opening stops and leave the
 * layout's labels, sounds and hooks to addStretches.
 */
#include "frame/sound_stages.h"

#include "app/app_root.h"
#include "frame/timeline_cache.h"
#include "runtime/stage.h"

namespace yt::frame {

namespace {
void addStretches(Timeline& t, const StageLayout& layout) {
  // A layout with no frames still gets one, since anything below 1 is raised to 1.
  t.frames(std::max(layout.frames, 1));
  for (const SoundStretch& s : layout.stretches) {
    t.stop(s.last);
    if (s.label.empty()) continue;  // a stretch that holds no label: only its stop
    t.label(s.label, s.first);
    if (s.label == "OFF") {
      t.silence(s.first);
    } else {
      // A stretch that names no sound plays the one called after its label.
      t.sound(s.first, s.sound.empty() ? s.label : s.sound);
    }
  }
  for (const FrameHook& h : layout.code) t.code(h.frame, h.fn);
  for (int f : layout.stopsAllSoundsAt) t.code(f, [](Clip&) { stage().stopAllSounds(); });
}
}  // namespace

SeStage::SeStage(const GameParams& params)
    : Clip(cachedTimeline(params, "SE_STAGE", &SeStage::buildTimeline)) {
  setSoundRole(SoundRole::Effect);
}

Timeline SeStage::buildTimeline(const GameParams& p) {
  Timeline t;
  t.stop(1).label("stay", 2).stop(2);
  addStretches(t, p.seStage);
  t.at(1, &SeStage::onFirstFrame);
  return t;
}

void SeStage::onFirstFrame() {
  // By frame number: resting is no sound, so it is not traced as one.
  if (app::AppRoot::get()) gotoAndStop(2);
}

SoundStage::SoundStage(const GameParams& params)
    : Clip(cachedTimeline(params, "SOUND_STAGE", &SoundStage::buildTimeline)) {
  setSoundRole(SoundRole::Music);
}

Timeline SoundStage::buildTimeline(const GameParams& p) {
  Timeline t;
  t.stop(1);
  addStretches(t, p.bgmStage);
  return t;
}

}  // namespace yt::frame
