#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/qt/sound/output/pcm_device.h"
#include "platform/qt/sound/pcm_clip.h"
#include "platform/qt/sound/sound_clock.h"

// A sound card on a simulated clock, for tests and benchmarks that play minutes or hours of
// sound in a moment. Time moves only while the output waits on the card for room, by as much
// as the card takes to drain a period (or until the next thing the game does, whichever comes
// first), so what the output does in a simulated hour is what it would do in a real one.
namespace simulated_sound {

using platform::qt::SoundClock;
using platform::qt::SoundDuration;
using platform::qt::SoundTime;

// A sound whose every sample is 1: the sum of what a card played then counts the samples
// heard, so any sample lost or played twice shows.
std::shared_ptr<const platform::qt::PcmClip> Ones(SoundDuration length);

class SimulatedClock {
 public:
  SoundTime Now() const { return SoundTime(std::chrono::nanoseconds(nanoseconds_.load())); }
  void Advance(SoundDuration by) {
    nanoseconds_ += std::chrono::duration_cast<std::chrono::nanoseconds>(by).count();
  }
  SoundClock Clock() {
    return [this] { return Now(); };
  }

 private:
  // Far from zero, so that "a while before the start" is a time like any other.
  std::atomic<std::int64_t> nanoseconds_{std::int64_t{1000000000} * 3600 * 24};
};

struct CardShape {
  // Samples it plays per sample of the clock: 1.005 is a card 0.5 % fast.
  double speed = 1.0;
  // As ALSA sets them up for the game at 22050 Hz.
  std::size_t buffer = 1014;
  std::size_t period = 253;
  std::size_t startThreshold = 1012;
  // The most one write takes (0: all there is room for).
  std::size_t largestWrite = 0;
  // Every this many writes, one takes nothing, as -EAGAIN (0: never).
  int refuseEvery = 0;
};

// What the card played, across every stream opened on it. Shared with the devices it opens.
class SimulatedSoundCard : public std::enable_shared_from_this<SimulatedSoundCard> {
 public:
  SimulatedSoundCard(SimulatedClock& clock, CardShape shape) : clock_(clock), shape_(shape) {}

  platform::qt::PcmDeviceOpener Opener();
  // Runs `action` on the output's thread once the clock reaches `at` while a stream is open.
  void At(SoundTime at, std::function<void()> action);
  // Called at every step of the clock while a stream is open.
  void OnEveryStep(std::function<void()> step);
  // The machine was too busy to feed the card: it plays out what it holds and underruns.
  void Starve();

  // Sum of every sample played: with sounds of ones, the count of samples heard.
  std::int64_t SumPlayed() const;
  std::int64_t SamplesPlayed() const;
  // When a sample other than silence first left the card, and was first handed to it.
  std::optional<SoundTime> FirstSoundPlayed() const;
  std::optional<SoundTime> FirstSoundWritten() const;
  int Underruns() const;
  int Opens() const;
  int Waits() const;
  bool Open() const;

 private:
  friend class SimulatedDevice;
  void Drain(SoundTime now);
  void RunDue();
  SoundDuration UntilRoomForAPeriod() const;

  SimulatedClock& clock_;
  const CardShape shape_;
  mutable std::mutex mutex_;
  std::deque<std::int16_t> held_;
  bool running_ = false;
  bool open_ = false;
  SoundTime drainedTo_{};
  double drainCarry_ = 0;
  std::int64_t sumPlayed_ = 0;
  std::int64_t samplesPlayed_ = 0;
  std::optional<SoundTime> firstSoundPlayed_;
  std::optional<SoundTime> firstSoundWritten_;
  int underruns_ = 0;
  int opens_ = 0;
  int writes_ = 0;
  int waits_ = 0;
  std::multimap<SoundTime, std::function<void()>> actions_;
  std::function<void()> step_;
};

}  // namespace simulated_sound
