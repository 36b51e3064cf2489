#pragma once

#include <QTemporaryDir>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/sound/audio_mixer.h"

namespace sound_tests {

// While it lives, ALSA's default device is ALSA's own file plug-in: what the sound output hands
// to it is written to a file, a stand-in for a sound card that a test can read. The process is
// not told to be silent meanwhile (SIGHTWORDS_SOUND is set aside).
class AlsaFileDevice {
 public:
  AlsaFileDevice();
  ~AlsaFileDevice();
  AlsaFileDevice(const AlsaFileDevice&) = delete;
  AlsaFileDevice& operator=(const AlsaFileDevice&) = delete;

  std::uintmax_t BytesWritten() const;
  // Everything written: read it once the output is closed, so that all of it is there.
  std::vector<std::int16_t> Heard() const;

 private:
  QTemporaryDir folder_;
  std::string heard_;
  std::optional<std::string> silence_;
};

// Plays silence on `mixer` until the device has taken samples, and returns the silent voice, to
// be stopped once the sound under test plays. On a busy machine the plug-in can take longer to
// open than a short sound lasts, and a sound that waited too long for its device is cut; a
// sound played on a device already open is mixed whole, however late the device takes it.
platform::qt::AudioMixer::VoiceId HoldDeviceOpen(platform::qt::AudioMixer& mixer,
                                                 const AlsaFileDevice& device);

}  // namespace sound_tests
