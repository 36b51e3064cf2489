#include "platform/qt/audio_device.h"

#include <SDL_mixer.h>

namespace platform::qt {

namespace {

constexpr int kFrequency = 22050;
constexpr int kOutputChannels = 2;
constexpr int kChunkSize = 1024;
constexpr int kFirstMixerChannels = 16;

bool deviceOpen = false;
bool deviceFailed = false;

}  // namespace

bool AudioDevice::TryOpen() {
  // Qt's program, not SDL, decides what an interrupt or a termination request does.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kChunkSize) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

bool AudioDevice::Open() {
  if (deviceOpen || deviceFailed) return deviceOpen;
  if (!TryOpen()) {
    // Above any driver named in the environment, which has just failed.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!TryOpen()) {
      deviceFailed = true;
      return false;
    }
  }
  Mix_AllocateChannels(kFirstMixerChannels);
  Mix_ReserveChannels(kSpeechChannel + 1);
  deviceOpen = true;
  return true;
}

std::optional<AudioDevice::Format> AudioDevice::OutputFormat() {
  Format format{};
  if (!Open() || Mix_QuerySpec(&format.frequency, &format.format, &format.channels) == 0) return std::nullopt;
  return format;
}

int AudioDevice::PlayOnFreeChannel(Mix_Chunk* chunk) {
  int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel >= 0) return channel;
  // Every channel is busy: make more rather than drop the sound.
  Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
  return Mix_PlayChannel(-1, chunk, 0);
}

void AudioDevice::Close() {
  if (!deviceOpen) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  deviceOpen = false;
}

}  // namespace platform::qt
