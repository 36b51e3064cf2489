#include "platform/qt/sound/qt_sound.h"

#include "platform/qt/events/background_tasks.h"
#include "platform/qt/sound/process_mixer.h"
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
  if (voice_ && ProcessMixer::Get().IsPlaying(voice_)) Stop();
  voice_ = ProcessMixer::Started().Play(clip_, Volume());
}

void QtSound::Stop() {
  if (voice_) ProcessMixer::Get().Stop(voice_);
}

bool QtSound::IsPlaying() const {
  const bool playing = voice_ && ProcessMixer::Get().IsPlaying(voice_);
  if (playing) BackgroundTasks::SoundStillPlaying();
  return playing;
}

// The volume belongs to the sound and applies at once to the sound that is playing.
void QtSound::VolumeChanged() {
  if (voice_) ProcessMixer::Get().SetVolume(voice_, Volume());
}

}  // namespace platform::qt
