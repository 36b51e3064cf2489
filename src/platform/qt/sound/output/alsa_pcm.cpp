#include "platform/qt/sound/output/alsa_pcm.h"

#include "platform/qt/sound/output/alsa_config_reading.h"
#include "platform/qt/sound/pcm_clip.h"

namespace platform::qt {

namespace {

// ALSA reports a missing card on stderr, which on a machine without sound is no news: the
// game plays on in silence.
void Quiet(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

PcmDeviceOpener AlsaPcm::Opener(AlsaCalls alsa, SoundClock clock) {
  auto reading = std::make_shared<AlsaConfigReading>();
  return [alsa, clock = std::move(clock), reading](bool again) -> std::unique_ptr<PcmDevice> {
    alsa.setErrorHandler(Quiet);
    if (again && reading->DueAt(clock())) alsa.freeGlobalConfiguration();
    snd_pcm_t* pcm = nullptr;
    if (alsa.open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return nullptr;
    std::unique_ptr<AlsaPcm> device(new AlsaPcm(alsa, pcm));
    // A fresh stream asks for the short latency whatever an earlier one grew to: the load
    // that starved that one may be gone, and a click's sound is heard on a fresh stream.
    if (!device->SetUp(kFreshLatencyMicroseconds)) return nullptr;
    reading->Worked();
    return device;
  };
}

AlsaPcm::~AlsaPcm() {
  alsa_.drop(pcm_);
  alsa_.close(pcm_);
}

bool AlsaPcm::SetUp(unsigned latency) {
  snd_pcm_uframes_t buffer = 0;
  snd_pcm_uframes_t period = 0;
  const bool ready = alsa_.setParams(pcm_, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kMixerRate,
                                     1, latency) == 0 &&
                     alsa_.getParams(pcm_, &buffer, &period) == 0 && period > 0 && buffer >= period;
  if (!ready) return false;
  latency_ = latency;
  buffer_ = buffer;
  period_ = period;
  return true;
}

std::optional<std::size_t> AlsaPcm::Room() {
  snd_pcm_sframes_t room = alsa_.availUpdate(pcm_);
  if (room < 0 && Recovered(room)) room = alsa_.availUpdate(pcm_);
  if (room < 0) return std::nullopt;
  return static_cast<std::size_t>(room);
}

bool AlsaPcm::WaitForRoom(std::chrono::milliseconds timeout) {
  const int waited = alsa_.wait(pcm_, static_cast<int>(timeout.count()));
  return waited >= 0 || Recovered(waited);
}

bool AlsaPcm::Running() { return alsa_.state(pcm_) == SND_PCM_STATE_RUNNING; }

std::optional<std::size_t> AlsaPcm::Write(const std::int16_t* samples, std::size_t count) {
  std::size_t taken = 0;
  int recoveries = 0;
  while (taken < count) {
    const snd_pcm_sframes_t written = alsa_.writei(pcm_, samples + taken, count - taken);
    if (written == -EAGAIN) break;  // room shrank meanwhile: the rest waits for the next write
    if (written < 0) {
      if (++recoveries > 2 || !Recovered(written)) return std::nullopt;
      continue;
    }
    taken += static_cast<std::size_t>(written);
  }
  return taken;
}

// An underrun says the machine keeps this thread waiting longer than the buffer lasts, so the
// stream asks for a longer one, as the sound server's own clients do.
bool AlsaPcm::Recovered(long error) {
  if (error == -EPIPE && Lengthened()) return true;
  return alsa_.recover(pcm_, static_cast<int>(error), 1) == 0;
}

bool AlsaPcm::Lengthened() {
  if (latency_ * 2 > kLongestLatencyMicroseconds) return false;
  alsa_.drop(pcm_);
  return SetUp(latency_ * 2);
}

}  // namespace platform::qt
