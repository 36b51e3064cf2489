#pragma once

#include <QByteArray>
#include <memory>

#include "platform/qt/sound/audio_mixer.h"
#include "platform/sound.h"

namespace platform::qt {

// A sound from WAV bytes, played on the process's mixer. It is read, and the output started,
// when it is first played. Playing it again while it plays starts it over.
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
  QByteArray wav_;
  std::shared_ptr<const PcmClip> clip_;
  bool read_ = false;
  // Voice ids are never reused, so an id that ended stays ended.
  AudioMixer::VoiceId voice_ = 0;
};

}  // namespace platform::qt
