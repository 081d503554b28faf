#include "frontend/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "runtime/synth.h"

namespace yt {
namespace {

void putLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A mono 16-bit WAV image of `pcm`: SDL_mixer loads it and converts it to
// whatever format the device was opened with.
std::vector<uint8_t> wavImage(const Pcm& pcm) {
  const uint32_t dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
  tag("RIFF");
  putLe(out, 36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  putLe(out, 16, 4);
  putLe(out, 1, 2);  // PCM
  putLe(out, 1, 2);  // mono
  putLe(out, static_cast<uint32_t>(pcm.rate), 4);
  putLe(out, static_cast<uint32_t>(pcm.rate) * 2, 4);
  putLe(out, 2, 2);
  putLe(out, 16, 2);
  tag("data");
  putLe(out, dataBytes, 4);
  for (int16_t s : pcm.samples) putLe(out, static_cast<uint16_t>(s), 2);
  return out;
}

// Synthesizes `label` and loads it as the device's format; safe on any
// thread once the device is open.
MadeSound makeSound(const std::string& label) {
  const Pcm pcm = synthesize(label);
  MadeSound sound;
  sound.loops = pcm.loops;
  if (pcm.samples.empty()) return sound;
  const std::vector<uint8_t> wav = wavImage(pcm);
  SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  sound.chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;  // copies the samples
  if (!sound.chunk)
    std::fprintf(stderr, "yattsu: cannot load the sound \"%s\": %s\n", label.c_str(),
                 Mix_GetError());
  return sound;
}

}  // namespace

SdlAudio::SdlAudio() : sounds_(makeSound) {}

std::unique_ptr<SdlAudio> SdlAudio::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "yattsu: no audio device, running silent: %s\n", SDL_GetError());
    return nullptr;
  }
  // The sounds are made at 22050 Hz mono; a device that cannot take that
  // is asked for the common 44100 Hz stereo and the sounds are converted.
  if (Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) != 0 &&
      Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
    std::fprintf(stderr, "yattsu: no audio device, running silent: %s\n", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::unique_ptr<SdlAudio>(new SdlAudio());
}

SdlAudio::~SdlAudio() {
  if (&soundDevice() == this) setSoundDevice(nullptr);
  Mix_HaltChannel(-1);
  sounds_.stop();
  sounds_.forEachMade([](MadeSound& sound) {
    if (sound.chunk) Mix_FreeChunk(sound.chunk);
  });
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudio::channelFor(int stageKey) {
  auto it = channels_.find(stageKey);
  if (it != channels_.end()) return it->second;
  // Stages come and go with every game entry, so a new stage takes over the
  // channel of a stage that is silent now rather than adding channels for
  // ever. The silent stage loses nothing: it has no sound to replace or stop,
  // and gets a channel again when it next plays.
  for (auto idle = channels_.begin(); idle != channels_.end(); ++idle) {
    if (Mix_Playing(idle->second) == 0) {
      const int channel = idle->second;
      channels_.erase(idle);
      channels_.emplace(stageKey, channel);
      return channel;
    }
  }
  const int channel = static_cast<int>(channels_.size());
  if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 1);
  channels_.emplace(stageKey, channel);
  return channel;
}

void SdlAudio::play(int stageKey, const std::string& label) {
  if (isSilentSoundLabel(label)) {
    stopStage(stageKey);
    return;
  }
  const MadeSound& sound = sounds_.get(label);
  const int channel = channelFor(stageKey);
  if (!sound.chunk) {
    Mix_HaltChannel(channel);
    return;
  }
  // Playing on the stage's own channel cuts off what that stage played before.
  Mix_PlayChannel(channel, sound.chunk, sound.loops ? -1 : 0);
}

void SdlAudio::stopStage(int stageKey) {
  auto it = channels_.find(stageKey);
  if (it != channels_.end()) Mix_HaltChannel(it->second);
}

void SdlAudio::stopAll() { Mix_HaltChannel(-1); }

void SdlAudio::prepare(const std::vector<std::string>& labels) {
  std::vector<std::string> sounding;
  for (const std::string& label : labels)
    if (!isSilentSoundLabel(label)) sounding.push_back(label);
  sounds_.ask(sounding);
}

}  // namespace yt
