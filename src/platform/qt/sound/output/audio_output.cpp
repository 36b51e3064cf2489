#include "platform/qt/sound/output/audio_output.h"

#include <cstdlib>
#include <cstring>

#include "platform/qt/sound/output/alsa_pcm.h"
#include "platform/qt/sound/output/device_feeder.h"

namespace platform::qt {

namespace {

// How long quitting waits for the device's thread before leaving it blocked where it is.
constexpr std::chrono::milliseconds kQuitPatience{100};

PcmDeviceOpener DefaultDevice() {
  const char* sound = std::getenv("SIGHTWORDS_SOUND");
  if (sound && std::strcmp(sound, "silent") == 0) return nullptr;
  return AlsaPcm::Opener();
}

}  // namespace

AudioOutput::AudioOutput(AudioMixer& mixer) : AudioOutput(mixer, DefaultDevice()) {}

// The device is opened on its own thread, so that the window's first frame never waits for it.
AudioOutput::AudioOutput(AudioMixer& mixer, PcmDeviceOpener open)
    : mixer_(mixer), link_(std::make_shared<MixerLink>(mixer)) {
  if (!open) return;
  mixer_.OnVoicesArrived([link = link_] { link->VoicesArrived(); });
  device_ = std::thread([link = link_, open = std::move(open)] { FeedDevices(link, open); });
}

AudioOutput::~AudioOutput() {
  mixer_.OnVoicesArrived(nullptr);
  link_->Stop();
  mixer_.FollowClock();
  if (!device_.joinable()) return;
  if (link_->WaitForDeviceThread(kQuitPatience))
    device_.join();
  else
    device_.detach();
}

}  // namespace platform::qt
