#include "platform/qt/qt_sound.h"

#include "platform/qt/audio_device.h"
#include "platform/qt/background_tasks.h"

namespace platform::qt {

QtSound::~QtSound() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

Mix_Chunk* QtSound::Chunk() {
  if (chunk_ || !AudioDevice::Open()) return chunk_;
  chunk_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav_.constData(), static_cast<int>(wav_.size())), 1);
  // The chunk's own volume, since the sound's volume belongs to the sound whatever channel it
  // plays on, and it applies at once to a sound that is playing.
  if (chunk_) Mix_VolumeChunk(chunk_, MixerVolume());
  return chunk_;
}

void QtSound::Play() {
  Mix_Chunk* chunk = Chunk();
  if (!chunk) return;
  Stop();
  channel_ = AudioDevice::PlayOnFreeChannel(chunk);
}

void QtSound::Stop() {
  if (IsPlaying()) Mix_HaltChannel(channel_);
}

bool QtSound::IsPlaying() const {
  bool playing = chunk_ && channel_ >= 0 && Mix_Playing(channel_) && Mix_GetChunk(channel_) == chunk_;
  if (playing) BackgroundTasks::SoundStillPlaying();
  return playing;
}

void QtSound::VolumeChanged() {
  if (chunk_) Mix_VolumeChunk(chunk_, MixerVolume());
}

}  // namespace platform::qt
