#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/qt/sound/pcm_clip.h"
#include "platform/qt/sound/sound_clock.h"

namespace platform::qt {

// Sounds playing at once, each with its own volume, summed into one stream. The game's thread
// starts, stops and asks; the output's thread takes the mixed samples.
//
// Two clocks meet here. What the game waits on keeps the mixer's clock: a voice plays from
// its Play() for exactly its length, whatever any device does. What is mixed keeps the
// device's pace: while a device follows the mixer, a voice's samples go out as fast as the
// device takes them, and a voice is forgotten once it has both ended and been mixed whole.
// While no device follows it, voices move on with the clock by themselves.
class AudioMixer {
 public:
  using VoiceId = std::uint64_t;
  // The loudest sample the mixer gives: a little under full scale, so that a stream at its
  // loudest is never taken for a clipped one.
  static constexpr int kCeiling = 32000;

  explicit AudioMixer(SoundClock clock = SteadyNow) : clock_(std::move(clock)) {}

  // Volumes run from 0 (silent) to 100 (the samples as they are).
  VoiceId Play(std::shared_ptr<const PcmClip> clip, int volume);
  void Stop(VoiceId voice);
  void StopAll();
  // Until its length has passed on the mixer's clock since it was played, unless stopped.
  bool IsPlaying(VoiceId voice) const;
  void SetVolume(VoiceId voice, int volume);
  // Voices the mixer still holds: playing, or ended with samples left for a device.
  std::size_t VoiceCount() const;
  // Samples of the voice mixed so far (or due by the clock, while no device follows the
  // mixer); nothing once it has ended and been forgotten, or when it never played.
  std::optional<std::size_t> Position(VoiceId voice) const;
  const SoundClock& Clock() const { return clock_; }

  // Told, outside the mixer's lock, when a voice is played on a mixer that had none.
  void OnVoicesArrived(std::function<void()> tell);

  // A device takes the samples from now on. A voice further behind the clock than `forgiven`
  // (it waited for a device that took long to open) moves on to that distance behind it.
  void FollowDevice(SoundDuration forgiven);
  // No device takes the samples: voices move on with the clock (the mixer's start).
  void FollowClock();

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
    SoundTime start;
    SoundTime end;
  };
  // Samples mixed at a time.
  static constexpr std::size_t kBlock = 512;

  void MixBlock(std::int16_t* out, std::size_t count);
  Voice* Find(VoiceId voice);
  const Voice* Find(VoiceId voice) const;
  std::size_t DueByClock(const Voice& voice, SoundTime now) const;
  void ForgetFinished(SoundTime now);
  std::int16_t Limited(int sum);

  const SoundClock clock_;
  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  VoiceId lastId_ = 0;
  bool followingDevice_ = false;
  std::function<void()> voicesArrived_;
  // The limiter's gain, kept from one Mix to the next.
  double gain_ = 1.0;
};

}  // namespace platform::qt
