#include "platform/qt/sound/output/device_feeder.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/qt/sound/output/runaway_guard.h"

namespace platform::qt {

namespace {

using std::chrono::milliseconds;

// Long enough that a pause between two sounds keeps the stream; short enough that a sound
// server soon sees an idle game and lets the device sleep.
constexpr SoundDuration kIdleBeforeClosing = std::chrono::seconds(3);
// A device that takes nothing for this long is taken for gone (a server that stopped answering).
constexpr SoundDuration kStallLimit = std::chrono::seconds(2);
constexpr SoundDuration kRetryInterval = std::chrono::seconds(1);
// Short enough that quitting, which waits 100 ms for this thread, finds it between waits.
constexpr milliseconds kWaitSlice{50};
// A stream that took a moment to open plays its sounds from their start; one that kept them
// waiting longer plays on from about where the clock has got to.
constexpr SoundDuration kLatenessForgiven = milliseconds(250);

// Mixed samples the device has not taken yet: a write that takes only part of them (or none,
// -EAGAIN) leaves the rest for the next, so nothing mixed is lost.
class Pending {
 public:
  explicit Pending(std::size_t capacity) : samples_(capacity) {}
  bool Empty() const { return from_ == count_; }
  // False once the link has stopped.
  bool MixFrom(MixerLink& link, std::size_t count) {
    count_ = std::min(count, samples_.size());
    from_ = 0;
    return link.Mix(samples_.data(), count_);
  }
  const std::int16_t* Data() const { return samples_.data() + from_; }
  std::size_t Size() const { return count_ - from_; }
  void Taken(std::size_t count) { from_ += count; }

 private:
  std::vector<std::int16_t> samples_;
  std::size_t from_ = 0;
  std::size_t count_ = 0;
};

enum class FeedEnd { Idle, Stopped, Failed };

// What the device has room for now: everything while it is not running, so that it fills to
// its start threshold; a period at least while it runs, so that it wakes this thread once a
// period and no more. Zero: wait. The period is asked each time, since a stream that
// underran may have been set up again with a longer one.
std::size_t RoomToFill(PcmDevice& device, std::size_t room) {
  if (!device.Running()) return room;
  return room >= std::max<std::size_t>(device.PeriodSamples(), 1) ? room : 0;
}

// Plays the mixer on the open device until it has been idle a while, the link stops, or the
// device fails or stops taking samples.
FeedEnd Feed(MixerLink& link, PcmDevice& device) {
  Pending pending(std::max<std::size_t>(device.BufferSamples(), 1));
  RunawayGuard guard(link.Now());
  SoundTime lastVoices = link.Now();
  SoundTime lastTaken = lastVoices;
  for (;;) {
    const SoundTime now = link.Now();
    if (link.HasVoices()) lastVoices = now;
    if (link.Stopped()) return FeedEnd::Stopped;
    if (now - lastVoices >= kIdleBeforeClosing) return FeedEnd::Idle;
    const std::optional<std::size_t> room = device.Room();
    if (!room) return FeedEnd::Failed;
    const std::size_t fill = RoomToFill(device, *room);
    if (fill == 0) {
      if (now - lastTaken > kStallLimit || !device.WaitForRoom(kWaitSlice)) return FeedEnd::Failed;
      continue;
    }
    if (const SoundDuration early = guard.TooEarly(now, device.BufferSamples());
        early > SoundDuration::zero()) {
      if (!link.SleepFor(early)) return FeedEnd::Stopped;
      continue;
    }
    if (pending.Empty() && !pending.MixFrom(link, fill)) return FeedEnd::Stopped;
    const std::optional<std::size_t> taken = device.Write(pending.Data(), std::min(pending.Size(), fill));
    if (!taken) return FeedEnd::Failed;
    pending.Taken(*taken);
    guard.Wrote(*taken);
    if (*taken > 0) lastTaken = now;
    if (*taken == 0 && !device.WaitForRoom(kWaitSlice)) return FeedEnd::Failed;
  }
}

}  // namespace

void FeedDevices(std::shared_ptr<MixerLink> link, PcmDeviceOpener open) {
  bool failed = false;
  while (link->WaitForVoices()) {
    // An idle close changes nothing the system offers; a failure may be a server gone or
    // not yet started, which the opener may look for anew.
    std::unique_ptr<PcmDevice> device = open(failed);
    FeedEnd end = FeedEnd::Failed;
    if (device) {
      link->FollowDevice(kLatenessForgiven);
      end = Feed(*link, *device);
    }
    // Before the close, which may hang: the voices go on with the clock meanwhile.
    link->FollowClock();
    device.reset();
    failed = end == FeedEnd::Failed;
    if (failed && !link->SleepFor(kRetryInterval)) break;
  }
  link->DeviceThreadEnded();
}

}  // namespace platform::qt
