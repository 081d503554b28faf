// Where sound stages send their labels: the window's mixer device, or the
// silent default that the headless player and the tests run with.
#pragma once

#include <string>
#include <vector>

namespace yt {

class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  // Plays `label` on the channel of the stage `stageKey` (one channel per
  // sound stage clip, any stable int); a new label on the same stage replaces
  // the old one. Music labels loop until replaced or stopped.
  virtual void play(int stageKey, const std::string& label) = 0;
  virtual void stopStage(int stageKey) = 0;  // "OFF" on a music stage silences it
  virtual void stopAll() = 0;                // silences every channel at once
  // Makes the sounds of `labels` ahead, away from the frames, so that their
  // first play costs no frame. A device that makes nothing ignores it.
  virtual void prepare(const std::vector<std::string>& labels) { (void)labels; }
};

// The current device; a silent one until a real device is set.
SoundDevice& soundDevice();
// nullptr restores the silent default. The caller keeps ownership of `d`.
void setSoundDevice(SoundDevice* d);

}  // namespace yt
