#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace platform::qt {

// A playback stream the output hands mixed samples to, without ever blocking on it: room is
// asked, waits have a timeout. Any call may still hang in a sound server that stopped
// answering, so the output calls it only from a thread it can abandon. Closing is destruction.
class PcmDevice {
 public:
  virtual ~PcmDevice() = default;

  // Samples the device holds when full, and the least it asks for at a time.
  virtual std::size_t BufferSamples() const = 0;
  virtual std::size_t PeriodSamples() const = 0;
  // Samples it can take now; nothing once it has failed for good.
  virtual std::optional<std::size_t> Room() = 0;
  // Whether it is playing. A stream that is not (just opened, or after an underrun) starts
  // only once it holds enough samples, as ALSA's start threshold has it.
  virtual bool Running() = 0;
  // Waits at most `timeout` for room for a period. False once it has failed for good.
  virtual bool WaitForRoom(std::chrono::milliseconds timeout) = 0;
  // Hands over samples that fit in its room; returns how many it took, which may be fewer
  // (none when it would have had to wait), and nothing once it has failed for good.
  virtual std::optional<std::size_t> Write(const std::int16_t* samples, std::size_t count) = 0;
};

// Opens the device; nullptr when there is none. `again` is true only after a device failed or
// was missing, when what the system offers may have changed since (a sound server came back).
using PcmDeviceOpener = std::function<std::unique_ptr<PcmDevice>(bool again)>;

}  // namespace platform::qt
