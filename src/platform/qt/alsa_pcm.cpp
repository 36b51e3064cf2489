#include "platform/qt/alsa_pcm.h"

#include <alsa/asoundlib.h>

#include "platform/qt/pcm_clip.h"

namespace platform::qt {

namespace {

// About two of the game's frames: short enough that a sound follows its click, long enough
// that a busy machine does not starve the device.
constexpr unsigned kLatencyMicroseconds = 46000;

snd_pcm_t* Pcm(void* handle) { return static_cast<snd_pcm_t*>(handle); }

// ALSA reports a missing card on stderr, which on a machine without sound is no news: the
// game plays on in silence.
void Quiet(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

std::unique_ptr<AlsaPcm> AlsaPcm::OpenDefault() {
  snd_lib_error_set_handler(Quiet);
  snd_pcm_t* pcm = nullptr;
  // Not blocking while opening: a device another program holds must not stall the game.
  if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return nullptr;
  snd_pcm_uframes_t buffer = 0;
  snd_pcm_uframes_t period = 0;
  const bool ready = snd_pcm_nonblock(pcm, 0) == 0 &&
                     snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kMixerRate,
                                        1, kLatencyMicroseconds) == 0 &&
                     snd_pcm_get_params(pcm, &buffer, &period) == 0 && period > 0;
  if (!ready) {
    snd_pcm_close(pcm);
    return nullptr;
  }
  return std::unique_ptr<AlsaPcm>(new AlsaPcm(pcm, period));
}

AlsaPcm::~AlsaPcm() {
  snd_pcm_drop(Pcm(handle_));
  snd_pcm_close(Pcm(handle_));
}

bool AlsaPcm::Write(const std::int16_t* samples, std::size_t count) {
  while (count > 0) {
    snd_pcm_sframes_t written = snd_pcm_writei(Pcm(handle_), samples, count);
    if (written < 0) {
      // An underrun (the machine was busy) or a suspend: start again where we are.
      if (snd_pcm_recover(Pcm(handle_), static_cast<int>(written), 1) < 0) return false;
      continue;
    }
    samples += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace platform::qt
