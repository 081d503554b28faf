// The desktop's sound device: the synthesized sounds played through
// SDL_mixer, one mixer channel per sound stage. A sound is synthesized once,
// ahead on a worker thread when a stage asks for it, else at its first play.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "frontend/sounds_ahead.h"
#include "runtime/sound.h"

namespace yt {

class SdlAudio : public SoundDevice {
 public:
  // nullptr, after one note on standard error, when there is no audio
  // device; the app then runs silent.
  static std::unique_ptr<SdlAudio> open();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void play(int stageKey, const std::string& label) override;
  void stopStage(int stageKey) override;
  void stopAll() override;
  void prepare(const std::vector<std::string>& labels) override;

 private:
  SdlAudio();
  int channelFor(int stageKey);

  SoundsAhead sounds_;
  std::unordered_map<int, int> channels_;  // stage -> mixer channel
};

}  // namespace yt
