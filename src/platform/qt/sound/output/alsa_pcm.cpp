#include "platform/qt/sound/output/alsa_pcm.h"

#include <alsa/asoundlib.h>

#include "platform/qt/sound/pcm_clip.h"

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

std::unique_ptr<PcmDevice> AlsaPcm::OpenDefault(bool again) {
  snd_lib_error_set_handler(Quiet);
  // The global configuration keeps what the first open found (the server's socket among it),
  // so without this a server that restarted is never found again.
  if (again) snd_config_update_free_global();
  snd_pcm_t* pcm = nullptr;
  if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return nullptr;
  snd_pcm_uframes_t buffer = 0;
  snd_pcm_uframes_t period = 0;
  const bool ready = snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kMixerRate,
                                        1, kLatencyMicroseconds) == 0 &&
                     snd_pcm_get_params(pcm, &buffer, &period) == 0 && period > 0 && buffer >= period;
  if (!ready) {
    snd_pcm_close(pcm);
    return nullptr;
  }
  return std::unique_ptr<PcmDevice>(new AlsaPcm(pcm, buffer, period));
}

AlsaPcm::~AlsaPcm() {
  snd_pcm_drop(Pcm(handle_));
  snd_pcm_close(Pcm(handle_));
}

std::optional<std::size_t> AlsaPcm::Room() {
  snd_pcm_sframes_t room = snd_pcm_avail_update(Pcm(handle_));
  if (room < 0 && Recovered(room)) room = snd_pcm_avail_update(Pcm(handle_));
  if (room < 0) return std::nullopt;
  return static_cast<std::size_t>(room);
}

bool AlsaPcm::WaitForRoom(std::chrono::milliseconds timeout) {
  const int waited = snd_pcm_wait(Pcm(handle_), static_cast<int>(timeout.count()));
  return waited >= 0 || Recovered(waited);
}

bool AlsaPcm::Running() { return snd_pcm_state(Pcm(handle_)) == SND_PCM_STATE_RUNNING; }

std::optional<std::size_t> AlsaPcm::Write(const std::int16_t* samples, std::size_t count) {
  std::size_t taken = 0;
  int recoveries = 0;
  while (taken < count) {
    const snd_pcm_sframes_t written = snd_pcm_writei(Pcm(handle_), samples + taken, count - taken);
    if (written == -EAGAIN) break;  // room shrank meanwhile: the rest waits for the next write
    if (written < 0) {
      if (++recoveries > 2 || !Recovered(written)) return std::nullopt;
      continue;
    }
    taken += static_cast<std::size_t>(written);
  }
  return taken;
}

bool AlsaPcm::Recovered(long error) { return snd_pcm_recover(Pcm(handle_), static_cast<int>(error), 1) == 0; }

}  // namespace platform::qt
