#pragma once

#include <atomic>
#include <thread>

#include "platform/qt/audio_mixer.h"

namespace platform::qt {

// Feeds the mixer's stream to the sound device from a thread of its own. Where there is no
// device, or it goes away, or the environment says SIGHTWORDS_SOUND=silent, the stream is
// taken at the device's pace and dropped: nothing is heard, but every sound lasts its real
// length, so every wait for a sound ends.
class AudioOutput {
 public:
  explicit AudioOutput(AudioMixer& mixer);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

 private:
  void Run();
  void PlayOnDevice();
  void PlayInSilence();

  AudioMixer& mixer_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace platform::qt
