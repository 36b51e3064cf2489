#include "platform/qt/sound/output/device_feeder.h"

#include <algorithm>
#include <vector>

namespace platform::qt {

namespace {

using Clock = AudioTimeline::Clock;
using std::chrono::milliseconds;

// Long enough that a pause between two sounds keeps the stream; short enough that a sound
// server soon sees an idle game and lets the device sleep.
constexpr Clock::duration kIdleBeforeClosing = std::chrono::seconds(3);
// A device that takes nothing for this long is taken for gone (a server that stopped answering).
constexpr Clock::duration kStallLimit = std::chrono::seconds(2);
constexpr Clock::duration kRetryInterval = std::chrono::seconds(1);
constexpr milliseconds kWaitSlice{100};
constexpr std::size_t kLargestPiece = 1 << 16;

// Plays the mixer on the open device until it has been idle a while (true) or the device fails
// or stops taking samples (false).
bool Feed(AudioTimeline& timeline, PcmDevice& device) {
  const std::size_t period = std::max<std::size_t>(device.PeriodSamples(), 1);
  timeline.SetDevicePlaying(true, device.BufferSamples() + period);
  std::vector<std::int16_t> samples(std::clamp(device.BufferSamples(), period, kLargestPiece));
  Clock::time_point lastTaken = Clock::now();
  while (!timeline.Stopped() && timeline.Idle() < kIdleBeforeClosing) {
    const std::optional<std::size_t> room = device.Room();
    if (!room) return false;
    if (*room < period) {
      if (Clock::now() - lastTaken > kStallLimit || !device.WaitForRoom(kWaitSlice)) return false;
      continue;
    }
    lastTaken = Clock::now();
    const std::size_t mixed = timeline.MixForDevice(samples.data(), std::min(*room, samples.size()), period);
    if (mixed == 0) {
      timeline.SleepUntil(timeline.WhenDue(period));
    } else if (!device.Write(samples.data(), mixed)) {
      return false;
    }
  }
  return true;
}

}  // namespace

void FeedDevices(std::shared_ptr<AudioTimeline> timeline, PcmDeviceOpener open) {
  bool openedBefore = false;
  while (timeline->WaitForVoices()) {
    std::unique_ptr<PcmDevice> device = open(openedBefore);
    openedBefore = true;
    const bool healthy = device && Feed(*timeline, *device);
    // Before the close, which may hang: a failed device no longer holds the clock back.
    timeline->SetDevicePlaying(healthy);
    device.reset();
    if (healthy) continue;
    if (!timeline->SleepUntil(Clock::now() + kRetryInterval)) break;
    timeline->SetDevicePlaying(true);
  }
  timeline->DeviceThreadEnded();
}

}  // namespace platform::qt
