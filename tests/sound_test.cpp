/*
 * Checks that sound calls reach whichever device is set, recorded as text in call order, and that
 * setting null brings back the same silent default.
 */
#include "runtime/sound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace yt {
namespace {

class RecordingDevice : public SoundDevice {
 public:
  std::vector<std::string> calls;
  void play(int stageKey, const std::string& label) override {
    calls.push_back(std::to_string(stageKey) + " " + label);
  }
  void stopStage(int stageKey) override { calls.push_back("stop " + std::to_string(stageKey)); }
  void stopAll() override { calls.push_back("stop all"); }
};

TEST(SoundDeviceTest, SilentByDefaultAndRoutedToTheDeviceSet) {
  SoundDevice& silent = soundDevice();
  silent.play(1, "f_push");  // the default takes every call and does nothing
  silent.stopAll();

  // Lives on this test's stack, so it has to be unset again before the test returns.
  RecordingDevice device;
  setSoundDevice(&device);
  soundDevice().play(3, "Lv1");
  soundDevice().stopStage(3);
  soundDevice().stopAll();
  EXPECT_EQ(device.calls, (std::vector<std::string>{"3 Lv1", "stop 3", "stop all"}));

  setSoundDevice(nullptr);
  EXPECT_EQ(&soundDevice(), &silent);
  soundDevice().play(1, "p_ok");
  // Still three: the call after the reset went to the default.
  EXPECT_EQ(device.calls.size(), 3u);
}

}  // namespace
}  // namespace yt
