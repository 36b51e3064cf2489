#pragma once

#include <algorithm>
#include <chrono>

#include "platform/qt/sound/sound_clock.h"

namespace platform::qt {

// Whether to read ALSA's configuration anew before the default device is opened again after
// a failure. A reading that an open has worked with names a route to the sound server that
// works again as soon as the server is back (measured with PulseAudio, through Debian's
// hook and through the pulse plug-in named directly, and with PipeWire through
// pipewire-alsa): it is kept, so a restarted server is found at the next open. A reading no
// open has worked with may have been made while no server ran, and Debian's hook then routes
// the default device past PulseAudio for as long as that reading is kept: it is read anew, at
// intervals that double up to kLongestWait, since each reading keeps about 17 kB through
// pipewire-alsa.
class AlsaConfigReading {
 public:
  static constexpr SoundDuration kLongestWait = std::chrono::minutes(5);

  // Before an open that follows a failure.
  bool DueAt(SoundTime now) {
    if (worked_ || now < next_) return false;
    next_ = now + wait_;
    wait_ = std::min<SoundDuration>(wait_ * 2, kLongestWait);
    return true;
  }
  // An open worked with the configuration as last read.
  void Worked() { worked_ = true; }

 private:
  bool worked_ = false;
  SoundTime next_ = SoundTime::min();
  SoundDuration wait_ = std::chrono::seconds(1);
};

}  // namespace platform::qt
