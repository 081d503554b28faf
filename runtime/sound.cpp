/*
 * Routes sound calls to the device last set, or to a do-nothing one after nullptr; a device must
 * be unset before it is destroyed.
 */
#include "runtime/sound.h"

namespace yt {
namespace {

class SilentSoundDevice : public SoundDevice {
 public:
  void play(int, const std::string&) override {}
  void stopStage(int) override {}
  void stopAll() override {}
};

SilentSoundDevice& silentDevice() {
  static SilentSoundDevice device;
  return device;
}

SoundDevice* currentDevice = nullptr;

}  // namespace

SoundDevice& soundDevice() { return currentDevice ? *currentDevice : silentDevice(); }

void setSoundDevice(SoundDevice* d) { currentDevice = d; }

}  // namespace yt
