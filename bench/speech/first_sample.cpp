/*
 * Times one utterance through the game's speech queue. MeasureFirstSampleDelay speaks the text on
 * a fresh queue and notes when Speak returns. It then polls the process-wide mixer through
 * WaitUntilMixed until the voice's play position moves past zero or the mixer no longer knows the
 * voice, giving up two seconds after Speak returned.
 */
#include "first_sample.h"

#include <chrono>
#include <thread>

#include "platform/qt/sound/process_mixer.h"
#include "platform/qt/speech/speech_queue.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// Until the mixer has taken the utterance's first samples (or all of them) for the device.
bool WaitUntilMixed(platform::qt::AudioMixer::VoiceId voice, Clock::time_point patience) {
  platform::qt::AudioMixer& mixer = platform::qt::ProcessMixer::Get();
  while (Clock::now() < patience) {
    const std::optional<std::size_t> position = mixer.Position(voice);
    // An empty position counts as mixed, since the mixer has then already taken every sample.
    // Polling every 200 microseconds keeps the error in mixedMs well under a millisecond.
    if (!position || *position > 0) return true;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return false;
}

}  // namespace

FirstSampleDelay MeasureFirstSampleDelay(const std::string& text, std::chrono::milliseconds phase) {
  platform::qt::SpeechQueue queue;
  std::this_thread::sleep_for(phase);
  const Clock::time_point call = Clock::now();
  queue.Speak(text, true);
  const Clock::time_point onMixer = Clock::now();
  const platform::qt::AudioMixer::VoiceId voice = queue.Current();
  // A voice id that tests false skips the wait and, like a timeout, reports mixedMs as -1. Both
  // results are measured from the same call time.
  const bool mixed = voice && WaitUntilMixed(voice, onMixer + std::chrono::seconds(2));
  const Clock::time_point mixedAt = Clock::now();
  return {MsBetween(call, onMixer), mixed ? MsBetween(call, mixedAt) : -1.0};
}
