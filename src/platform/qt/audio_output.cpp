#include "platform/qt/audio_output.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/qt/alsa_pcm.h"

namespace platform::qt {

namespace {

// A silent period as long as a device's usual one.
constexpr std::size_t kSilentPeriodSamples = 512;

bool SilenceAsked() {
  const char* sound = std::getenv("SIGHTWORDS_SOUND");
  return sound && std::strcmp(sound, "silent") == 0;
}

}  // namespace

// The device is opened on the output's thread, so that the window's first frame never waits
// for it; sounds played meanwhile start as soon as it is open.
AudioOutput::AudioOutput(AudioMixer& mixer) : mixer_(mixer), thread_([this] { Run(); }) {}

AudioOutput::~AudioOutput() {
  stopping_ = true;
  thread_.join();
}

void AudioOutput::Run() {
  if (!SilenceAsked()) PlayOnDevice();
  PlayInSilence();
}

void AudioOutput::PlayOnDevice() {
  std::unique_ptr<AlsaPcm> pcm = AlsaPcm::OpenDefault();
  if (!pcm) return;
  std::vector<std::int16_t> period(pcm->PeriodSamples());
  while (!stopping_) {
    mixer_.Mix(period.data(), period.size());
    if (!pcm->Write(period.data(), period.size())) return;
  }
}

void AudioOutput::PlayInSilence() {
  using Clock = std::chrono::steady_clock;
  const auto periodTime = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(static_cast<double>(kSilentPeriodSamples) / kMixerRate));
  std::vector<std::int16_t> period(kSilentPeriodSamples);
  auto next = Clock::now();
  while (!stopping_) {
    mixer_.Mix(period.data(), period.size());
    next += periodTime;
    std::this_thread::sleep_until(next);
  }
}

}  // namespace platform::qt
