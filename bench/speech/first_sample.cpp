#include "first_sample.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/qt/audio_device.h"
#include "platform/qt/speech_queue.h"

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<Clock::rep> firstMixed{0};

// Runs on the mixer's thread for each buffer the speech channel contributes to.
void StampFirstMix(int, void*, int, void*) {
  Clock::rep none = 0;
  firstMixed.compare_exchange_strong(none, Clock::now().time_since_epoch().count());
}

double MsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

FirstSampleDelay MeasureFirstSampleDelay(const std::string& text, std::chrono::milliseconds phase) {
  constexpr int channel = platform::qt::AudioDevice::kSpeechChannel;
  platform::qt::SpeechQueue queue;
  // An effect stays on a channel until what plays there stops: the channel must be idle
  // before the effect goes on, so that the queue has nothing to halt.
  Mix_HaltChannel(channel);
  firstMixed = 0;
  Mix_RegisterEffect(channel, StampFirstMix, nullptr, nullptr);

  std::this_thread::sleep_for(phase);
  const Clock::time_point call = Clock::now();
  queue.Speak(text, true);
  const Clock::time_point onChannel = Clock::now();
  const Clock::time_point patience = onChannel + std::chrono::seconds(2);
  while (firstMixed == 0 && Clock::now() < patience)
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  const Clock::time_point mixed{Clock::duration{firstMixed.load()}};

  Mix_UnregisterEffect(channel, StampFirstMix);
  Mix_HaltChannel(channel);
  return {MsBetween(call, onChannel), firstMixed == 0 ? -1.0 : MsBetween(call, mixed)};
}
