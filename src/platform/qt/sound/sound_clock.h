#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "platform/qt/sound/pcm_clip.h"

namespace platform::qt {

using SoundTime = std::chrono::steady_clock::time_point;
using SoundDuration = std::chrono::steady_clock::duration;
// The clock that what the game waits on keeps: the steady clock, or a simulated one where a
// test or a benchmark plays hours in seconds.
using SoundClock = std::function<SoundTime()>;

inline SoundTime SteadyNow() { return std::chrono::steady_clock::now(); }

// Samples at the mixer's rate that `duration` holds, rounded down.
inline std::int64_t SamplesIn(SoundDuration duration) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(duration).count() * kMixerRate / 1000000000;
}

// How long `samples` play at the mixer's rate, rounded up, so that SamplesIn(DurationOf(n)) == n.
inline SoundDuration DurationOf(std::int64_t samples) {
  return std::chrono::nanoseconds((samples * 1000000000 + kMixerRate - 1) / kMixerRate);
}

}  // namespace platform::qt
