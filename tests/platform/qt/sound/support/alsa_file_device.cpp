/*
 * Points ALSA's default device at its file plug-in by writing a configuration and setting
 * ALSA_CONFIG_PATH while the object lives; the plug-in writes raw samples to a file and passes
 * them on to a null device. Heard reads that file back as samples, and HoldDeviceOpen plays a
 * minute of silence until the file first grows, so a test's sound reaches a device already open.
 */
#include "alsa_file_device.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "eventually.h"
#include "platform/qt/sound/pcm_clip.h"
#include "platform/qt/sound/sound_clock.h"

namespace sound_tests {

AlsaFileDevice::AlsaFileDevice() : heard_(folder_.filePath("heard.raw").toStdString()) {
  const std::string config = folder_.filePath("asound.conf").toStdString();
  std::ofstream(config) << "pcm.!default { type file slave.pcm { type null } file \"" << heard_
                        << "\" format \"raw\" }\n";
  // The variable is saved and cleared here, and the destructor sets it again only if it was set.
  if (const char* silence = std::getenv("SIGHTWORDS_SOUND")) silence_ = silence;
  unsetenv("SIGHTWORDS_SOUND");
  setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
}

AlsaFileDevice::~AlsaFileDevice() {
  unsetenv("ALSA_CONFIG_PATH");
  if (silence_) setenv("SIGHTWORDS_SOUND", silence_->c_str(), 1);
}

std::uintmax_t AlsaFileDevice::BytesWritten() const {
  std::error_code none;  // no file yet
  const std::uintmax_t size = std::filesystem::file_size(heard_, none);
  // A file not yet created counts as zero bytes rather than an error.
  return none ? 0 : size;
}

std::vector<std::int16_t> AlsaFileDevice::Heard() const {
  std::ifstream file(heard_, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // A trailing odd byte is dropped: 7 bytes give 3 samples.
  std::vector<std::int16_t> heard(bytes.size() / 2);
  std::copy(bytes.begin(), bytes.begin() + heard.size() * 2, reinterpret_cast<char*>(heard.data()));
  return heard;
}

platform::qt::AudioMixer::VoiceId HoldDeviceOpen(platform::qt::AudioMixer& mixer,
                                                 const AlsaFileDevice& device) {
  // Long enough to outlast any wait for the device; the plug-in takes it at twice real time.
  const auto silence = std::make_shared<const platform::qt::PcmClip>(
      std::vector<std::int16_t>(static_cast<std::size_t>(platform::qt::SamplesIn(std::chrono::seconds(60)))));
  const platform::qt::AudioMixer::VoiceId voice = mixer.Play(silence, 100);
  // The wait's result is not checked; the voice is returned either way.
  Eventually([&device] { return device.BytesWritten() > 0; });
  return voice;
}

}  // namespace sound_tests
