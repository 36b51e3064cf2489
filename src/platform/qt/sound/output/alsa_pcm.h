#pragma once

#include <memory>

#include "platform/qt/sound/output/pcm_device.h"

namespace platform::qt {

// The desktop's default ALSA playback device (on most desktops a plug-in that hands the
// samples to the sound server), opened for the mixer's format, never blocking.
class AlsaPcm : public PcmDevice {
 public:
  // nullptr when there is no device to play on. With `again` (after a failure only), ALSA's
  // configuration is read anew first: the one read at the first open names a server
  // connection that may be gone.
  static std::unique_ptr<PcmDevice> OpenDefault(bool again);
  ~AlsaPcm() override;
  AlsaPcm(const AlsaPcm&) = delete;
  AlsaPcm& operator=(const AlsaPcm&) = delete;

  std::size_t BufferSamples() const override { return buffer_; }
  std::size_t PeriodSamples() const override { return period_; }
  std::optional<std::size_t> Room() override;
  bool Running() override;
  bool WaitForRoom(std::chrono::milliseconds timeout) override;
  std::optional<std::size_t> Write(const std::int16_t* samples, std::size_t count) override;

 private:
  AlsaPcm(void* handle, std::size_t buffer, std::size_t period)
      : handle_(handle), buffer_(buffer), period_(period) {}
  // After an underrun (the machine was busy) or a suspend, starts again where it is.
  bool Recovered(long error);

  void* handle_;
  std::size_t buffer_;
  std::size_t period_;
};

}  // namespace platform::qt
