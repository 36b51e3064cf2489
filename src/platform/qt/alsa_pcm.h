#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform::qt {

// The desktop's default ALSA playback device (on most desktops a plug-in that hands the
// samples to the sound server), opened for the mixer's format.
class AlsaPcm {
 public:
  // nullptr when there is no device to play on.
  static std::unique_ptr<AlsaPcm> OpenDefault();
  ~AlsaPcm();
  AlsaPcm(const AlsaPcm&) = delete;
  AlsaPcm& operator=(const AlsaPcm&) = delete;

  // How many samples to hand over at a time.
  std::size_t PeriodSamples() const { return period_; }
  // Blocks until the device has taken the samples. False when the device is gone for good.
  bool Write(const std::int16_t* samples, std::size_t count);

 private:
  AlsaPcm(void* handle, std::size_t period) : handle_(handle), period_(period) {}

  void* handle_;
  std::size_t period_;
};

}  // namespace platform::qt
