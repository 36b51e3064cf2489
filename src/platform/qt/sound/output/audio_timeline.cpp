/*
 * Paces the mixer against the steady clock for the output's two threads. start_ marks when sample
 * zero was due, and mixed_ counts the samples mixed since then, so Due(now) minus mixed_ is how
 * far mixing lags the clock. The device thread mixes through MixForDevice, up to what is due plus
 * ahead_, and CatchUp mixes and discards whatever lies further behind. One mutex guards all the
 * state, and one condition variable wakes every wait on voices, on stopping and on the device
 * thread's end.
 */
#include "platform/qt/sound/output/audio_timeline.h"

#include <algorithm>

#include "platform/qt/sound/pcm_clip.h"

namespace platform::qt {

namespace {

std::int64_t Samples(AudioTimeline::Clock::duration duration) {
  return std::chrono::duration_cast<std::chrono::microseconds>(duration).count() * kMixerRate / 1000000;
}

AudioTimeline::Clock::duration Duration(std::int64_t samples) {
  return std::chrono::microseconds(samples * 1000000 / kMixerRate);
}

// Enough for one go of the pacing thread; larger lags are dropped in several.
constexpr std::size_t kDropPiece = 4096;

}  // namespace

void AudioTimeline::VoicesArrived() {
  std::lock_guard lock(mutex_);
  const Clock::time_point now = Clock::now();
  // If the clock ran past what was mixed while the mixer was idle, start_ moves so that Due(now)
  // equals mixed_; a new sound then starts now instead of being dropped as lag.
  if (Due(now) > mixed_) start_ = now - Duration(mixed_);
  lastVoices_ = now;
  changed_.notify_all();
}

void AudioTimeline::Stop() {
  std::lock_guard lock(mutex_);
  stopped_ = true;
  changed_.notify_all();
}

bool AudioTimeline::Stopped() const {
  std::lock_guard lock(mutex_);
  return stopped_;
}

bool AudioTimeline::WaitForVoices() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return stopped_ || mixer_.VoiceCount() > 0; });
  return !stopped_;
}

bool AudioTimeline::SleepUntil(Clock::time_point deadline) {
  std::unique_lock lock(mutex_);
  return !changed_.wait_until(lock, deadline, [this] { return stopped_; });
}

AudioTimeline::Clock::duration AudioTimeline::Idle() {
  std::lock_guard lock(mutex_);
  const Clock::time_point now = Clock::now();
  if (!stopped_) NoteVoices(now);
  return now - lastVoices_;
}

void AudioTimeline::CatchUp() {
  std::lock_guard lock(mutex_);
  if (stopped_) return;
  const Clock::time_point now = Clock::now();
  NoteVoices(now);
  std::int64_t lag = Due(now) - mixed_;
  // A playing device may lag up to kDeviceLag before anything is dropped; past that, or with no
  // device, the whole lag is mixed into dropped_ and thrown away, in pieces of at most kDropPiece.
  if (devicePlaying_ && lag <= Samples(kDeviceLag)) return;
  dropped_.resize(kDropPiece);
  while (lag > 0) {
    const std::int64_t piece = std::min<std::int64_t>(lag, kDropPiece);
    mixer_.Mix(dropped_.data(), static_cast<std::size_t>(piece));
    mixed_ += piece;
    lag -= piece;
  }
}

void AudioTimeline::SetDevicePlaying(bool playing, std::size_t ahead) {
  std::lock_guard lock(mutex_);
  devicePlaying_ = playing;
  ahead_ = static_cast<std::int64_t>(ahead);
}

std::size_t AudioTimeline::MixForDevice(std::int16_t* out, std::size_t room, std::size_t least) {
  std::lock_guard lock(mutex_);
  if (stopped_) return 0;
  const Clock::time_point now = Clock::now();
  NoteVoices(now);
  const std::int64_t allowed =
      std::min<std::int64_t>(static_cast<std::int64_t>(room), Due(now) + ahead_ - mixed_);
  if (allowed <= 0 || allowed < static_cast<std::int64_t>(least)) return 0;
  mixer_.Mix(out, static_cast<std::size_t>(allowed));
  mixed_ += allowed;
  return static_cast<std::size_t>(allowed);
}

// A sample late rather than early: the durations are rounded down, and a wake-up a little
// early would find nothing due and go round again.
AudioTimeline::Clock::time_point AudioTimeline::WhenDue(std::size_t least) {
  std::lock_guard lock(mutex_);
  return start_ + Duration(mixed_ + static_cast<std::int64_t>(least) + 1 - ahead_);
}

void AudioTimeline::DeviceThreadEnded() {
  std::lock_guard lock(mutex_);
  deviceThreadEnded_ = true;
  changed_.notify_all();
}

bool AudioTimeline::WaitForDeviceThread(Clock::duration patience) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, patience, [this] { return deviceThreadEnded_; });
}

std::int64_t AudioTimeline::Due(Clock::time_point now) const { return Samples(now - start_); }

void AudioTimeline::NoteVoices(Clock::time_point now) {
  if (mixer_.VoiceCount() > 0) lastVoices_ = now;
}

}  // namespace platform::qt
