#pragma once

namespace platform {

// A sound shared by everyone who holds it: playing, stopping and the volume are the
// object's own, so one user's Play is another user's IsPlaying.
class Sound {
 public:
  virtual ~Sound() = default;
  virtual void Play() = 0;  // returns at once while playback goes on
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
  int Volume() const { return volume_; }
  void Volume(int volume) {
    volume_ = volume < 0 ? 0 : (volume > 100 ? 100 : volume);
    VolumeChanged();
  }

 protected:
  // Lets a backend apply a new volume to a sound that is playing.
  virtual void VolumeChanged() {}

 private:
  int volume_ = 100;
};

}  // namespace platform
