// The desktop's sound device: the synthesized sounds played through
// SDL_mixer, one mixer channel per sound stage.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "runtime/sound.h"

struct Mix_Chunk;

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

 private:
  struct Sound {
    Mix_Chunk* chunk = nullptr;  // nullptr when the sound could not be loaded
    bool loops = false;
  };

  SdlAudio() = default;
  const Sound& soundFor(const std::string& label);
  int channelFor(int stageKey);

  std::unordered_map<std::string, Sound> sounds_;  // made on first use
  std::unordered_map<int, int> channels_;          // stage -> mixer channel
};

}  // namespace yt
