#pragma once

#include <memory>
#include <thread>

#include "platform/qt/sound/audio_mixer.h"
#include "platform/qt/sound/output/mixer_link.h"
#include "platform/qt/sound/output/pcm_device.h"

namespace platform::qt {

// Plays the mixer's stream on the sound device, at the pace the device takes it. Where there is
// no device, or it hangs, fails or goes away, or the environment says SIGHTWORDS_SOUND=silent,
// the mixer's voices go on with its clock instead; every sound lasts its real length for the
// game either way. A device that fails is opened again while something plays; an idle stream
// is closed.
class AudioOutput {
 public:
  // On ALSA's default device, or in silence where SIGHTWORDS_SOUND=silent.
  explicit AudioOutput(AudioMixer& mixer);
  // On what `open` opens; with no opener, in silence.
  AudioOutput(AudioMixer& mixer, PcmDeviceOpener open);
  // Returns promptly even while a device call hangs: the device's thread is then left behind.
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

 private:
  AudioMixer& mixer_;
  std::shared_ptr<MixerLink> link_;
  std::thread device_;
};

}  // namespace platform::qt
