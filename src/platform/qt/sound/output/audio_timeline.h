#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/qt/sound/audio_mixer.h"

namespace platform::qt {

// What the output's two threads share: the mixer, how far it has been mixed against the
// game's own clock, and whether a device is playing it. Sound time is the clock's, not the
// device's: whatever a device does, the mixer never falls more than a moment behind, so every
// sound lasts its real length and every wait for one ends. Held by a shared_ptr, so that a
// thread left blocked in a device call still finds it when it wakes.
class AudioTimeline {
 public:
  using Clock = std::chrono::steady_clock;
  // How far the mixer may fall behind the clock while a device plays it: longer than any
  // device's buffer, so a healthy device on a busy machine never loses a sample.
  static constexpr std::chrono::milliseconds kDeviceLag{250};

  // `device`: whether a device thread will play the mixer.
  AudioTimeline(AudioMixer& mixer, bool device)
      : mixer_(mixer), devicePlaying_(device), start_(Clock::now()), lastVoices_(start_) {}

  // The mixer gained its first voice: it starts now, not when the clock last ran.
  void VoicesArrived();
  // Once this returns the mixer is never touched again and every wait below ends at once.
  void Stop();
  bool Stopped() const;
  // Each false once stopped.
  bool WaitForVoices();
  bool SleepUntil(Clock::time_point deadline);
  // How long the mixer has had no voices; zero while it has some.
  Clock::duration Idle();

  // While nothing plays it, mixes up to the clock and drops it; while a device plays it (or is
  // being opened), only once it has fallen more than kDeviceLag behind.
  void CatchUp();
  // Whether a device plays the mixer, is being opened, or will be opened for the next sound;
  // false while it has failed. `ahead`: how far the device may take samples ahead of the
  // clock (its buffer and a period), so that a device that takes everything at once still
  // plays at the clock's pace.
  void SetDevicePlaying(bool playing, std::size_t ahead = 0);
  // Mixes for the device what the clock allows, at most `room` and nothing unless at least
  // `least` is due. Returns how many samples it mixed.
  std::size_t MixForDevice(std::int16_t* out, std::size_t room, std::size_t least);
  // When MixForDevice will next give `least` samples.
  Clock::time_point WhenDue(std::size_t least);

  // The device's thread says it has ended; the output waits for that a moment at most.
  void DeviceThreadEnded();
  bool WaitForDeviceThread(Clock::duration patience);

 private:
  std::int64_t Due(Clock::time_point now) const;
  void NoteVoices(Clock::time_point now);

  AudioMixer& mixer_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool stopped_ = false;
  bool devicePlaying_;
  bool deviceThreadEnded_ = false;
  std::int64_t ahead_ = 0;
  // Samples mixed since start_, which moves when the mixer was idle and the clock ran on.
  Clock::time_point start_;
  std::int64_t mixed_ = 0;
  Clock::time_point lastVoices_;
  std::vector<std::int16_t> dropped_;
};

}  // namespace platform::qt
