#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/qt/sound/pcm_clip.h"

namespace platform::qt {

// Sounds playing at once, each with its own volume, summed into one stream. The game's thread
// starts, stops and asks; the output's threads take the mixed samples. A voice ends, and is
// forgotten, once its last sample has been mixed.
class AudioMixer {
 public:
  using VoiceId = std::uint64_t;
  // The loudest sample the mixer gives: a little under full scale, so that a stream at its
  // loudest is never taken for a clipped one.
  static constexpr int kCeiling = 32000;

  // Volumes run from 0 (silent) to 100 (the samples as they are).
  VoiceId Play(std::shared_ptr<const PcmClip> clip, int volume);
  void Stop(VoiceId voice);
  void StopAll();
  bool IsPlaying(VoiceId voice) const;
  void SetVolume(VoiceId voice, int volume);
  // Voices playing now.
  std::size_t VoiceCount() const;
  // Samples of the voice mixed so far; nothing once it has ended or when it never played.
  std::optional<std::size_t> Position(VoiceId voice) const;

  // Told, outside the mixer's lock, when a voice is played on a mixer that had none.
  void OnVoicesArrived(std::function<void()> tell);

  // The next `count` samples of all voices together. Where their sum would pass kCeiling it is
  // turned down at once, and back up over a few tens of milliseconds: overlapping sounds are
  // held under the ceiling instead of clipped, and a quiet sum passes unchanged.
  void Mix(std::int16_t* out, std::size_t count);

 private:
  struct Voice {
    VoiceId id;
    std::shared_ptr<const PcmClip> clip;
    std::size_t position;
    int volume;
  };
  Voice* Find(VoiceId voice);
  const Voice* Find(VoiceId voice) const;
  std::int16_t Limited(int sum);

  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  VoiceId lastId_ = 0;
  std::function<void()> voicesArrived_;
  // The limiter's gain, kept from one Mix to the next.
  double gain_ = 1.0;
};

}  // namespace platform::qt
