#include "platform/qt/sound/output/audio_output.h"

#include <cstdlib>
#include <cstring>

#include "platform/qt/sound/output/alsa_pcm.h"
#include "platform/qt/sound/output/device_feeder.h"

namespace platform::qt {

namespace {

constexpr std::chrono::milliseconds kPacingInterval{20};
// How long quitting waits for the device's thread before leaving it blocked where it is.
constexpr std::chrono::milliseconds kQuitPatience{100};

PcmDeviceOpener DefaultDevice() {
  const char* sound = std::getenv("SIGHTWORDS_SOUND");
  if (sound && std::strcmp(sound, "silent") == 0) return nullptr;
  return AlsaPcm::OpenDefault;
}

// Never calls the device, so it cannot hang; sleeps while nothing plays.
void Pace(const std::shared_ptr<AudioTimeline>& timeline) {
  while (timeline->WaitForVoices()) {
    timeline->CatchUp();
    timeline->SleepUntil(AudioTimeline::Clock::now() + kPacingInterval);
  }
}

}  // namespace

AudioOutput::AudioOutput(AudioMixer& mixer) : AudioOutput(mixer, DefaultDevice()) {}

// The device is opened on its own thread, so that the window's first frame never waits for it.
AudioOutput::AudioOutput(AudioMixer& mixer, PcmDeviceOpener open)
    : mixer_(mixer), timeline_(std::make_shared<AudioTimeline>(mixer, static_cast<bool>(open))) {
  mixer_.OnVoicesArrived([timeline = timeline_] { timeline->VoicesArrived(); });
  pacer_ = std::thread([timeline = timeline_] { Pace(timeline); });
  if (open)
    device_ = std::thread([timeline = timeline_, open = std::move(open)] { FeedDevices(timeline, open); });
}

AudioOutput::~AudioOutput() {
  mixer_.OnVoicesArrived(nullptr);
  timeline_->Stop();
  pacer_.join();
  if (!device_.joinable()) return;
  if (timeline_->WaitForDeviceThread(kQuitPatience))
    device_.join();
  else
    device_.detach();
}

}  // namespace platform::qt
