/*
 * Mixes clips into one stream of 16-bit samples. Play queues a voice with its own id and volume,
 * and Mix sums each voice's next samples, advances it and drops any voice whose clip has run out.
 * One mutex guards the voice list, so one thread can start, stop and query voices while another
 * calls Mix.
 */
#include "platform/qt/audio_mixer.h"

#include <algorithm>

namespace platform::qt {

namespace {

int Clamped(int volume) { return std::clamp(volume, 0, 100); }

}  // namespace

AudioMixer::VoiceId AudioMixer::Play(std::shared_ptr<const PcmClip> clip, int volume) {
  // This callback runs after the lock is released, so it can call back into the mixer without
  // deadlocking on the non-recursive mutex.
  std::function<void()> tell;
  VoiceId id = 0;
  {
    std::lock_guard lock(mutex_);
    // Every call takes a new id, even for an empty clip that makes no voice; IsPlaying is false
    // for such an id from the start.
    id = ++lastId_;
    if (clip && clip->Count() > 0) {
      voices_.push_back({id, std::move(clip), 0, Clamped(volume)});
      // Only a voice that arrives in an empty list sends the notice.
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
    // A clip ending mid-period adds only its remaining samples: with 512 requested and 100 left,
    // take is 100.
    const std::size_t take = std::min(count, voice.clip->Count() - voice.position);
    const std::int16_t* from = voice.clip->Samples() + voice.position;
    // Volume is a percentage: 20000 at 50 adds 10000. The sum is an int, so overlapping voices
    // cannot overflow before the clamp.
    for (std::size_t i = 0; i < take; ++i) sum[i] += from[i] * voice.volume / 100;
    voice.position += take;
  }
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                               [](const Voice& v) { return v.position >= v.clip->Count(); }),
                voices_.end());
  // Two voices at 30000 give 60000, which comes out as 32767 rather than wrapping.
  for (std::size_t i = 0; i < count; ++i)
    out[i] = static_cast<std::int16_t>(std::clamp(sum[i], -32768, 32767));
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
