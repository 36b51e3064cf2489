#include "platform/qt/sound/audio_mixer.h"

#include <algorithm>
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
    id = ++lastId_;
    if (clip && clip->Count() > 0) {
      voices_.push_back({id, std::move(clip), 0, Clamped(volume)});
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
  voices_.erase(
      std::remove_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; }),
      voices_.end());
}

void AudioMixer::StopAll() {
  std::lock_guard lock(mutex_);
  voices_.clear();
}

bool AudioMixer::IsPlaying(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  return Find(voice) != nullptr;
}

void AudioMixer::SetVolume(VoiceId voice, int volume) {
  std::lock_guard lock(mutex_);
  if (Voice* found = Find(voice)) found->volume = Clamped(volume);
}

std::size_t AudioMixer::VoiceCount() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

std::optional<std::size_t> AudioMixer::Position(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  if (const Voice* found = Find(voice)) return found->position;
  return std::nullopt;
}

void AudioMixer::Mix(std::int16_t* out, std::size_t count) {
  std::vector<int> sum(count, 0);
  std::lock_guard lock(mutex_);
  for (Voice& voice : voices_) {
    const std::size_t take = std::min(count, voice.clip->Count() - voice.position);
    const std::int16_t* from = voice.clip->Samples() + voice.position;
    for (std::size_t i = 0; i < take; ++i) sum[i] += from[i] * voice.volume / 100;
    voice.position += take;
  }
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                               [](const Voice& v) { return v.position >= v.clip->Count(); }),
                voices_.end());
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

}  // namespace platform::qt
