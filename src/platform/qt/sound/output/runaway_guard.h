#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/qt/sound/sound_clock.h"

namespace platform::qt {

// Holds a device that takes samples far faster than they play (ALSA's null device, the file
// plug-in) to twice real time, so that feeding it cannot spin. A sound card, however fast its
// clock, never comes near that, so the device paces every real stream.
class RunawayGuard {
 public:
  explicit RunawayGuard(SoundTime opened) : opened_(opened) {}

  void Wrote(std::size_t count) { written_ += static_cast<std::int64_t>(count); }
  // How long to wait before the next write to a device that holds `buffer` samples; zero or
  // less: none.
  SoundDuration TooEarly(SoundTime now, std::size_t buffer) const {
    const std::int64_t allowed = static_cast<std::int64_t>(buffer) + 2 * SamplesIn(now - opened_);
    return DurationOf(written_ - allowed) / 2;
  }

 private:
  SoundTime opened_;
  std::int64_t written_ = 0;
};

}  // namespace platform::qt
