#include "platform/qt/sound/audio_mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/qt/sound/pcm_clip.h"

namespace platform::qt {

namespace {

int Clamped(int volume) { return std::clamp(volume, 0, 100); }

// How much of the way back to full gain each sample goes: about 50 ms to recover most of it,
// short enough not to be heard as a dip, long enough not to be heard as distortion.
const double kRelease = 1.0 - std::exp(-1.0 / (0.05 * kMixerRate));
// Close enough to full gain to be full gain, so that quiet sums pass exactly unchanged.
constexpr double kFullGain = 0.9999;

}  // namespace

AudioMixer::VoiceId AudioMixer::Play(std::shared_ptr<const PcmClip> clip, int volume) {
  std::function<void()> tell;
  VoiceId id = 0;
  {
    std::lock_guard lock(mutex_);
    const SoundTime now = clock_();
    ForgetFinished(now);
    id = ++lastId_;
    if (clip && clip->Count() > 0) {
      const SoundTime end = now + DurationOf(static_cast<std::int64_t>(clip->Count()));
      voices_.push_back({id, std::move(clip), 0, Clamped(volume), now, end});
      if (voices_.size() == 1) tell = voicesArrived_;
    }
  }
  if (tell) tell();
  return id;
}

void AudioMixer::OnVoicesArrived(std::function<void()> tell) {
  std::lock_guard lock(mutex_);
  voicesArrived_ = std::move(tell);
}

void AudioMixer::Stop(VoiceId voice) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void AudioMixer::StopAll() {
  std::lock_guard lock(mutex_);
  voices_.clear();
}

bool AudioMixer::IsPlaying(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  const Voice* found = Find(voice);
  return found && clock_() < found->end;
}

void AudioMixer::SetVolume(VoiceId voice, int volume) {
  std::lock_guard lock(mutex_);
  if (Voice* found = Find(voice)) found->volume = Clamped(volume);
}

std::size_t AudioMixer::VoiceCount() const {
  std::lock_guard lock(mutex_);
  if (followingDevice_) return voices_.size();
  const SoundTime now = clock_();
  return std::count_if(voices_.begin(), voices_.end(), [now](const Voice& v) { return now < v.end; });
}

std::optional<std::size_t> AudioMixer::Position(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  const Voice* found = Find(voice);
  if (!found) return std::nullopt;
  if (followingDevice_) return found->position;
  const SoundTime now = clock_();
  if (now >= found->end) return std::nullopt;
  return std::max(found->position, DueByClock(*found, now));
}

void AudioMixer::FollowDevice(SoundDuration forgiven) {
  std::lock_guard lock(mutex_);
  const SoundTime now = clock_();
  for (Voice& voice : voices_) voice.position = std::max(voice.position, DueByClock(voice, now - forgiven));
  followingDevice_ = true;
  ForgetFinished(now);
}

void AudioMixer::FollowClock() {
  std::lock_guard lock(mutex_);
  followingDevice_ = false;
  ForgetFinished(clock_());
}

void AudioMixer::Mix(std::int16_t* out, std::size_t count) {
  std::lock_guard lock(mutex_);
  for (std::size_t done = 0; done < count; done += kBlock)
    MixBlock(out + done, std::min(kBlock, count - done));
  ForgetFinished(clock_());
}

// The sum is held on the stack, a block at a time, so that the device's thread, which mixes,
// never waits on the allocator.
void AudioMixer::MixBlock(std::int16_t* out, std::size_t count) {
  std::array<int, kBlock> sum{};
  for (Voice& voice : voices_) {
    const std::size_t take = std::min(count, voice.clip->Count() - voice.position);
    const std::int16_t* from = voice.clip->Samples() + voice.position;
    for (std::size_t i = 0; i < take; ++i) sum[i] += from[i] * voice.volume / 100;
    voice.position += take;
  }
  for (std::size_t i = 0; i < count; ++i) out[i] = Limited(sum[i]);
}

std::int16_t AudioMixer::Limited(int sum) {
  const int size = std::abs(sum);
  if (size * gain_ > kCeiling) gain_ = static_cast<double>(kCeiling) / size;
  const int limited = gain_ == 1.0 ? sum : static_cast<int>(std::lround(sum * gain_));
  gain_ += (1.0 - gain_) * kRelease;
  if (gain_ > kFullGain) gain_ = 1.0;
  return static_cast<std::int16_t>(std::clamp(limited, -kCeiling, kCeiling));
}

AudioMixer::Voice* AudioMixer::Find(VoiceId voice) {
  auto found =
      std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
  return found == voices_.end() ? nullptr : &*found;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId voice) const {
  return const_cast<AudioMixer*>(this)->Find(voice);
}

std::size_t AudioMixer::DueByClock(const Voice& voice, SoundTime now) const {
  if (now <= voice.start) return 0;
  return static_cast<std::size_t>(
      std::min<std::int64_t>(SamplesIn(now - voice.start), static_cast<std::int64_t>(voice.clip->Count())));
}

// A voice a device follows is kept until its last sample is mixed, however late that is;
// one that no device follows ends with the clock.
void AudioMixer::ForgetFinished(SoundTime now) {
  std::erase_if(voices_, [this, now](const Voice& v) {
    return now >= v.end && (!followingDevice_ || v.position >= v.clip->Count());
  });
}

}  // namespace platform::qt
