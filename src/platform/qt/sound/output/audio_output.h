#pragma once

#include <memory>
#include <thread>

#include "platform/qt/sound/audio_mixer.h"
#include "platform/qt/sound/output/audio_timeline.h"
#include "platform/qt/sound/output/pcm_device.h"

namespace platform::qt {

// Plays the mixer's stream on the sound device, and keeps it moving on the game's own clock
// whatever the device does: where there is no device, or it hangs, fails or goes away, or the
// environment says SIGHTWORDS_SOUND=silent, the stream is mixed at its real pace and dropped,
// so every sound lasts its real length and every wait for one ends. A device that fails is
// opened again while something plays; an idle stream is closed.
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
  std::shared_ptr<AudioTimeline> timeline_;
  std::thread pacer_;
  std::thread device_;
};

}  // namespace platform::qt
