#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/qt/sound/audio_mixer.h"
#include "platform/qt/sound/output/audio_output.h"
#include "platform/qt/sound/output/pcm_device.h"
#include "platform/qt/sound/pcm_clip.h"
#include "support/eventually.h"
#include "support/simulated_sound_card.h"

// The output driven through a device the test steers: one that takes samples at once, takes
// none, hangs, fails and comes back. Where a figure is checked, the mixer's clock is one the
// test moves, or the time the machine kept the process waiting for a processor is left out, so
// that a busy machine passes and a fault still fails.

namespace {

using platform::qt::AudioMixer;
using platform::qt::AudioOutput;
using platform::qt::kMixerRate;
using platform::qt::PcmClip;
using platform::qt::PcmDevice;
using platform::qt::SamplesIn;
using platform::qt::SoundTime;
using simulated_sound::SimulatedClock;
using sound_tests::Eventually;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using Seconds = std::chrono::duration<double>;

enum class Behaviour {
  TakesAtOnce,   // like ALSA's null device or file plug-in
  IsMissing,     // no device at all
  HangsInOpen,   // a server that accepts the connection and never answers
  HangsInWait,   // a server stopped mid-stream
  TakesNothing,  // a stream that never drains, though its calls return
  HangsInClose,  // plays, then never lets go
};

const char* Name(Behaviour behaviour) {
  switch (behaviour) {
    case Behaviour::TakesAtOnce:
      return "takes at once";
    case Behaviour::IsMissing:
      return "is missing";
    case Behaviour::HangsInOpen:
      return "hangs in open";
    case Behaviour::HangsInWait:
      return "hangs in wait";
    case Behaviour::TakesNothing:
      return "takes nothing";
    case Behaviour::HangsInClose:
      return "hangs in close";
  }
  return "?";
}

constexpr std::size_t kBuffer = 1024;
constexpr std::size_t kPeriod = 256;

// What the test and the devices it hands out share; it outlives an output that leaves its
// device's thread hanging.
struct DeviceControl {
  explicit DeviceControl(Behaviour b) : behaviour(b) {}
  const Behaviour behaviour;
  std::atomic<bool> broken{false};  // opens fail and an open device fails
  std::atomic<int> opens{0};
  std::atomic<int> closes{0};
  std::atomic<int> calls{0};
  std::atomic<bool> lastOpenWasAgain{false};
  std::atomic<std::size_t> taken{0};
  std::mutex mutex;
  std::condition_variable releasedChanged;
  bool released = false;

  void HangUntilReleased() {
    std::unique_lock lock(mutex);
    releasedChanged.wait(lock, [this] { return released; });
  }
  void Release() {
    std::lock_guard lock(mutex);
    released = true;
    releasedChanged.notify_all();
  }
};

class FakeDevice : public PcmDevice {
 public:
  explicit FakeDevice(std::shared_ptr<DeviceControl> control) : control_(std::move(control)) {}
  ~FakeDevice() override {
    if (control_->behaviour == Behaviour::HangsInClose) control_->HangUntilReleased();
    ++control_->closes;
  }
  std::size_t BufferSamples() const override { return kBuffer; }
  std::size_t PeriodSamples() const override { return kPeriod; }
  std::optional<std::size_t> Room() override {
    ++control_->calls;
    if (control_->broken) return std::nullopt;
    const bool stuck =
        control_->behaviour == Behaviour::HangsInWait || control_->behaviour == Behaviour::TakesNothing;
    return stuck ? 0 : kBuffer;
  }
  bool WaitForRoom(milliseconds timeout) override {
    ++control_->calls;
    if (control_->behaviour == Behaviour::HangsInWait) control_->HangUntilReleased();
    std::this_thread::sleep_for(timeout);
    return !control_->broken;
  }
  bool Running() override { return true; }
  std::optional<std::size_t> Write(const std::int16_t*, std::size_t count) override {
    ++control_->calls;
    if (control_->broken) return std::nullopt;
    control_->taken += count;
    return count;
  }

 private:
  std::shared_ptr<DeviceControl> control_;
};

platform::qt::PcmDeviceOpener Opener(std::shared_ptr<DeviceControl> control) {
  return [control](bool again) -> std::unique_ptr<PcmDevice> {
    ++control->opens;
    control->lastOpenWasAgain = again;
    if (control->behaviour == Behaviour::HangsInOpen) control->HangUntilReleased();
    if (control->behaviour == Behaviour::IsMissing || control->broken) return nullptr;
    return std::make_unique<FakeDevice>(control);
  };
}

std::shared_ptr<const PcmClip> Tone(Seconds length) {
  return std::make_shared<const PcmClip>(
      std::vector<std::int16_t>(static_cast<std::size_t>(length.count() * kMixerRate), 1000));
}

// Waits, within a patience that fails rather than hangs, for `done`; returns how long it took.
Seconds WaitFor(const std::function<bool()>& done, Seconds patience = Seconds(10)) {
  const auto start = Clock::now();
  while (!done() && Clock::now() - start < patience) std::this_thread::sleep_for(milliseconds(2));
  return Clock::now() - start;
}

// How long each of the process's threads has been ready to run but kept waiting for a
// processor, as the kernel counts it (schedstat), by thread id; empty where the kernel does not.
std::map<std::string, std::int64_t> TimeWaitingForAProcessor() {
  std::map<std::string, std::int64_t> waited;
  std::error_code none;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", none)) {
    std::int64_t running = 0;
    std::int64_t waiting = 0;
    if (std::ifstream(task.path() / "schedstat") >> running >> waiting)
      waited[task.path().filename().string()] = waiting;
  }
  return waited;
}

// Wall time less the time the process's threads were kept waiting for a processor meanwhile:
// on a busy machine, the time that the code measured had the processors it asked for. A thread
// that ended meanwhile is not counted, so what it waited is not taken off.
class TimeGivenTheProcessors {
 public:
  Seconds Elapsed() const {
    std::int64_t kept = 0;
    for (const auto& [thread, waited] : TimeWaitingForAProcessor())
      if (const auto before = waitedAtStart_.find(thread); before != waitedAtStart_.end())
        kept += waited - before->second;
      else
        kept += waited;
    return Seconds(Clock::now() - start_) - std::chrono::nanoseconds(kept);
  }

 private:
  std::map<std::string, std::int64_t> waitedAtStart_ = TimeWaitingForAProcessor();
  Clock::time_point start_ = Clock::now();
};

// How long quitting may take: what the output promises (it waits for its device's thread
// 100 ms at most), with a margin for the timer's and the scheduler's slack that the kernel's
// count leaves in.
constexpr Seconds kQuitPromised{0.1};
constexpr Seconds kQuitMargin{0.1};

// Every hang ends with the test, so that no thread is left waiting for ever.
class AudioOutputTest : public ::testing::TestWithParam<Behaviour> {
 protected:
  std::shared_ptr<DeviceControl> control = std::make_shared<DeviceControl>(GetParam());
  AudioMixer mixer;
  void TearDown() override { control->Release(); }
};

// Every wait for a sound ends on time: the sound lasts its real length whatever the device
// does, never much less (a device that takes samples at once must not make it end at once),
// never much more (a device that hangs must not hold it).
TEST_P(AudioOutputTest, ASoundLastsItsRealLengthWhateverTheDeviceDoes) {
  AudioOutput output(mixer, Opener(control));
  const AudioMixer::VoiceId voice = mixer.Play(Tone(Seconds(1.0)), 100);
  const Seconds heard = WaitFor([&] { return !mixer.IsPlaying(voice); });
  EXPECT_GT(heard.count(), 0.85);
  EXPECT_LT(heard.count(), 3.0);
}

// Quitting never waits on the device for more than a moment, even while its thread hangs,
// and a thread left hanging that wakes after its mixer is gone leaves it alone.
TEST_P(AudioOutputTest, TheOutputEndsPromptlyWhateverTheDeviceDoes) {
  auto ownMixer = std::make_unique<AudioMixer>();
  auto output = std::make_unique<AudioOutput>(*ownMixer, Opener(control));
  ownMixer->Play(Tone(Seconds(5.0)), 100);
  // The device has been opened and called (twice: a device that hangs in its wait is there),
  // or the thread is in the open, which is where one that fails to open ends.
  const bool opensOnly = GetParam() == Behaviour::IsMissing || GetParam() == Behaviour::HangsInOpen;
  WaitFor([&] { return control->opens >= 1 && (opensOnly || control->calls >= 2); });
  const TimeGivenTheProcessors quitting;
  output.reset();
  EXPECT_LT(quitting.Elapsed().count(), (kQuitPromised + kQuitMargin).count());
  ownMixer.reset();
  const int calls = control->calls;
  control->Release();
  std::this_thread::sleep_for(milliseconds(200));
  EXPECT_LE(control->calls, calls + 1) << "the device fed after its output ended";
}

INSTANTIATE_TEST_SUITE_P(Devices, AudioOutputTest,
                         ::testing::Values(Behaviour::TakesAtOnce, Behaviour::IsMissing,
                                           Behaviour::HangsInOpen, Behaviour::HangsInWait,
                                           Behaviour::TakesNothing, Behaviour::HangsInClose),
                         [](const auto& info) {
                           std::string name = Name(info.param);
                           std::erase(name, ' ');
                           return name;
                         });

// A device that takes samples at once (ALSA's null device, its file plug-in) cannot make the
// output spin: it is held to twice real time, far above any sound card's clock. The mixer's
// clock moves only when the test moves it, so the figures are the same on a busy machine.
TEST(AudioOutputPaceTest, ADeviceThatTakesEverythingAtOnceIsHeldToTwiceRealTime) {
  auto control = std::make_shared<DeviceControl>(Behaviour::TakesAtOnce);
  SimulatedClock clock;
  AudioMixer mixer(clock.Clock());
  AudioOutput output(mixer, Opener(control));
  mixer.Play(Tone(Seconds(10.0)), 100);
  ASSERT_TRUE(Eventually([&] { return control->taken >= kBuffer; })) << "the device was never filled";
  for (int step = 1; step <= 5; ++step) {
    clock.Advance(milliseconds(100));
    const std::size_t twiceRealTime =
        kBuffer + 2 * static_cast<std::size_t>(SamplesIn(step * milliseconds(100)));
    EXPECT_TRUE(Eventually([&] { return control->taken >= twiceRealTime; }))
        << "held back to " << control->taken << " samples";
    // Time enough for a write or two more, had the output not stopped at twice real time; it
    // may pass it by the one write that reached it.
    const int calls = control->calls;
    Eventually([&] { return control->calls >= calls + 4; });
    EXPECT_LE(control->taken, twiceRealTime + kBuffer) << "after " << step * 100 << " ms";
  }
}

// Once nothing has played for a few seconds the stream is closed, so the device can sleep, and
// nothing calls it until a sound plays again. The mixer's clock moves only when the test moves
// it, so the stream's idle time is the same on a busy machine.
TEST(AudioOutputIdleTest, AnIdleStreamIsClosedAndOpenedAgainForTheNextSound) {
  auto control = std::make_shared<DeviceControl>(Behaviour::TakesAtOnce);
  SimulatedClock clock;
  AudioMixer mixer(clock.Clock());
  AudioOutput output(mixer, Opener(control));
  const SoundTime start = clock.Now();
  mixer.Play(Tone(Seconds(0.1)), 100);
  ASSERT_TRUE(Eventually([&] { return control->taken > 0; })) << "never opened";
  clock.Advance(milliseconds(200));
  // A voice that a device follows is forgotten once it has ended and been mixed whole.
  ASSERT_TRUE(Eventually([&] { return mixer.VoiceCount() == 0; }));
  clock.Advance(start + milliseconds(2900) - clock.Now());
  // Until the device's thread has looked at the moved clock (two calls on), or closed the stream.
  const int callsBefore = control->calls;
  Eventually([&] { return control->calls >= callsBefore + 2 || control->closes > 0; });
  EXPECT_EQ(control->closes, 0) << "closed within 2.9 s of the sound's start";
  clock.Advance(start + milliseconds(3300) - clock.Now());
  ASSERT_TRUE(Eventually([&] { return control->closes == 1; })) << "not closed 3.2 s after the sound's end";
  const int calls = control->calls;
  std::this_thread::sleep_for(milliseconds(500));
  EXPECT_EQ(control->calls, calls);
  EXPECT_EQ(control->opens, 1);

  mixer.Play(Tone(Seconds(0.1)), 100);
  EXPECT_TRUE(Eventually([&] { return control->opens == 2; }));
  // Nothing failed: ALSA's configuration, which costs memory each time it is read, is kept.
  EXPECT_FALSE(control->lastOpenWasAgain);
}

// A device that fails (a sound server that went away) is opened again, with ALSA's
// configuration read anew, once it is back; meanwhile the sound plays on the clock.
TEST(AudioOutputRecoveryTest, AfterAFailureTheDeviceIsOpenedAgainWhenItComesBack) {
  auto control = std::make_shared<DeviceControl>(Behaviour::TakesAtOnce);
  AudioMixer mixer;
  AudioOutput output(mixer, Opener(control));
  const auto start = Clock::now();
  const AudioMixer::VoiceId voice = mixer.Play(Tone(Seconds(5.0)), 100);
  WaitFor([&] { return control->taken > 0; });
  control->broken = true;
  std::this_thread::sleep_for(milliseconds(1500));
  const std::size_t takenWhileBroken = control->taken;
  control->broken = false;
  const Seconds back = WaitFor([&] { return control->taken > takenWhileBroken; });
  EXPECT_LT(back.count(), 3.0);
  EXPECT_GE(control->opens, 2);
  EXPECT_TRUE(control->lastOpenWasAgain);
  WaitFor([&] { return !mixer.IsPlaying(voice); });
  EXPECT_LT(Seconds(Clock::now() - start).count(), 7.0);
}

// A stream that takes nothing for a while (a server that stopped answering) is given up and
// opened again, rather than waited on for ever.
TEST(AudioOutputRecoveryTest, AStreamThatTakesNothingIsOpenedAgain) {
  auto control = std::make_shared<DeviceControl>(Behaviour::TakesNothing);
  AudioMixer mixer;
  AudioOutput output(mixer, Opener(control));
  mixer.Play(Tone(Seconds(8.0)), 100);
  const Seconds reopened = WaitFor([&] { return control->opens >= 2; });
  EXPECT_GT(reopened.count(), 1.0);
  EXPECT_LT(reopened.count(), 6.0);
  EXPECT_EQ(control->closes, 1);
  mixer.StopAll();
}

}  // namespace
