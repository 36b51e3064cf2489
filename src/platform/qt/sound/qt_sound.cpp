#include "platform/qt/sound/qt_sound.h"

#include "platform/qt/events/background_tasks.h"
#include "platform/qt/sound/audio_device.h"
#include "platform/qt/sound/wav_reader.h"

namespace platform::qt {

QtSound::~QtSound() { Stop(); }

void QtSound::Play() {
  if (!read_) {
    clip_ = ReadWav(wav_);
    read_ = true;
  }
  if (!clip_) return;
  // A sound that has ended keeps what a slow sound card has still to play of it.
  if (voice_ && AudioDevice::Mixer().IsPlaying(voice_)) Stop();
  voice_ = AudioDevice::StartedMixer().Play(clip_, Volume());
}

void QtSound::Stop() {
  if (voice_) AudioDevice::Mixer().Stop(voice_);
}

bool QtSound::IsPlaying() const {
  const bool playing = voice_ && AudioDevice::Mixer().IsPlaying(voice_);
  if (playing) BackgroundTasks::SoundStillPlaying();
  return playing;
}

// The volume belongs to the sound and applies at once to the sound that is playing.
void QtSound::VolumeChanged() {
  if (voice_) AudioDevice::Mixer().SetVolume(voice_, Volume());
}

}  // namespace platform::qt
