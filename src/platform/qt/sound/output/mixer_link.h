#pragma once

#include <condition_variable>
#include <mutex>

#include "platform/qt/sound/audio_mixer.h"

namespace platform::qt {

// The output's hold on the mixer, shared with its device thread. Stop() lets go of the mixer:
// after it, every call here leaves the mixer alone and every wait ends at once. Held by a
// shared_ptr, so that a device thread left blocked in a device call still finds it when it
// wakes.
class MixerLink {
 public:
  explicit MixerLink(AudioMixer& mixer) : mixer_(&mixer), clock_(mixer.Clock()) {}

  // The mixer gained its first voice.
  void VoicesArrived();
  void Stop();
  bool Stopped() const;
  SoundTime Now() const { return clock_(); }

  // Until the mixer holds a voice (true) or the link is stopped (false).
  bool WaitForVoices();
  // False once stopped, at once.
  bool SleepFor(SoundDuration duration);
  bool HasVoices() const;
  // False, mixing nothing, once stopped.
  bool Mix(std::int16_t* out, std::size_t count);
  void FollowDevice(SoundDuration forgiven);
  void FollowClock();

  // The device's thread says it has ended; the output waits for that a moment at most.
  void DeviceThreadEnded();
  bool WaitForDeviceThread(SoundDuration patience);

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  AudioMixer* mixer_;
  const SoundClock clock_;
  bool deviceThreadEnded_ = false;
};

}  // namespace platform::qt
