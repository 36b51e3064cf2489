#pragma once

#include <SDL_mixer.h>

#include <QByteArray>

#include "platform/sound.h"

namespace platform::qt {

// A sound from WAV bytes, played through SDL_mixer. It is decoded, and the audio device
// opened, when it is first played. Playing it again while it plays starts it over.
class QtSound : public Sound {
 public:
  explicit QtSound(QByteArray wav) : wav_(std::move(wav)) {}
  ~QtSound() override;
  QtSound(const QtSound&) = delete;
  QtSound& operator=(const QtSound&) = delete;

  void Play() override;
  void Stop() override;
  bool IsPlaying() const override;

 protected:
  void VolumeChanged() override;

 private:
  Mix_Chunk* Chunk();
  int MixerVolume() const { return Volume() * MIX_MAX_VOLUME / 100; }

  QByteArray wav_;
  Mix_Chunk* chunk_ = nullptr;
  int channel_ = -1;
};

}  // namespace platform::qt
