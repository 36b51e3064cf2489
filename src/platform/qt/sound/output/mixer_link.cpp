/*
 * Passes the output's calls through to the mixer and wakes the device thread when something it
 * waits on changes. Every method takes the one mutex, so Stop() cannot clear the mixer pointer
 * while the device thread is mixing or reading through it. Each change that a wait depends on
 * (voices, stop, thread end) notifies the condition variable, and each wait checks its condition
 * again when woken.
 */
#include "platform/qt/sound/output/mixer_link.h"

namespace platform::qt {

// Notifying under the lock means a WaitForVoices that has just found no voices is either still
// before its check or already asleep, so the wake-up is not lost.
void MixerLink::VoicesArrived() {
  std::lock_guard lock(mutex_);
  changed_.notify_all();
}

void MixerLink::Stop() {
  std::lock_guard lock(mutex_);
  mixer_ = nullptr;
  changed_.notify_all();
}

bool MixerLink::Stopped() const {
  std::lock_guard lock(mutex_);
  return !mixer_;
}

bool MixerLink::WaitForVoices() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !mixer_ || mixer_->VoiceCount() > 0; });
  return mixer_ != nullptr;
}

bool MixerLink::SleepFor(SoundDuration duration) {
  std::unique_lock lock(mutex_);
  // The predicate is true only once stopped, so this returns true when the whole duration passed
  // while still linked, and false at once on Stop().
  return !changed_.wait_for(lock, duration, [this] { return !mixer_; });
}

bool MixerLink::HasVoices() const {
  std::lock_guard lock(mutex_);
  return mixer_ && mixer_->VoiceCount() > 0;
}

bool MixerLink::Mix(std::int16_t* out, std::size_t count) {
  std::lock_guard lock(mutex_);
  if (!mixer_) return false;
  mixer_->Mix(out, count);
  return true;
}

void MixerLink::FollowDevice(SoundDuration forgiven) {
  std::lock_guard lock(mutex_);
  if (mixer_) mixer_->FollowDevice(forgiven);
}

void MixerLink::FollowClock() {
  std::lock_guard lock(mutex_);
  if (mixer_) mixer_->FollowClock();
}

void MixerLink::DeviceThreadEnded() {
  std::lock_guard lock(mutex_);
  deviceThreadEnded_ = true;
  changed_.notify_all();
}

bool MixerLink::WaitForDeviceThread(SoundDuration patience) {
  std::unique_lock lock(mutex_);
  // True when the thread said it ended within `patience`, false on timeout.
  return changed_.wait_for(lock, patience, [this] { return deviceThreadEnded_; });
}

}  // namespace platform::qt
