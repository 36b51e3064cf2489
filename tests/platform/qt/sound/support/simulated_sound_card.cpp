/*
 * Each card keeps its state in one shared object guarded by its mutex, and each stream opened
 * through Opener is a SimulatedDevice that holds the card and empties its buffer on open and on
 * close. Every device call first drains the card up to the clock's present time, playing held
 * samples at the card's speed, so Room, Running and Write see the buffer as it stands now. Of the
 * card's own code, only WaitForRoom advances the clock. It moves by the shortest of its timeout,
 * the time to free a period and the time to the next scheduled action, then runs whatever is due
 * outside the lock.
 */
#include "simulated_sound_card.h"

#include <algorithm>
#include <cmath>

#include "platform/qt/sound/pcm_clip.h"

namespace simulated_sound {

using platform::qt::kMixerRate;

// One stream opened on the card.
class SimulatedDevice : public platform::qt::PcmDevice {
 public:
  // A new stream starts from an empty, stopped buffer, but the totals of what was played carry
  // over from earlier streams on the same card.
  explicit SimulatedDevice(std::shared_ptr<SimulatedSoundCard> card) : card_(std::move(card)) {
    std::lock_guard lock(card_->mutex_);
    card_->open_ = true;
    ++card_->opens_;
    card_->held_.clear();
    card_->running_ = false;
  }
  // Samples still held when the stream closes are dropped unplayed and are not counted in the
  // totals.
  ~SimulatedDevice() override {
    std::lock_guard lock(card_->mutex_);
    card_->open_ = false;
    card_->held_.clear();
    card_->running_ = false;
  }
  std::size_t BufferSamples() const override { return card_->shape_.buffer; }
  std::size_t PeriodSamples() const override { return card_->shape_.period; }

  // Write never takes more than the room left, so held_ never exceeds the buffer and this
  // subtraction cannot wrap: with a buffer of 1014 and 300 held, the room is 714.
  std::optional<std::size_t> Room() override {
    std::lock_guard lock(card_->mutex_);
    card_->Drain(card_->clock_.Now());
    return card_->shape_.buffer - card_->held_.size();
  }

  bool Running() override {
    std::lock_guard lock(card_->mutex_);
    card_->Drain(card_->clock_.Now());
    return card_->running_;
  }

  std::optional<std::size_t> Write(const std::int16_t* samples, std::size_t count) override {
    SimulatedSoundCard& card = *card_;
    std::lock_guard lock(card.mutex_);
    const SoundTime now = card.clock_.Now();
    card.Drain(now);
    ++card.writes_;
    // The count includes refused writes and is checked before any room check. With refuseEvery set
    // to 3, the 3rd, 6th and 9th writes return 0 and store nothing.
    if (card.shape_.refuseEvery > 0 && card.writes_ % card.shape_.refuseEvery == 0) return 0;
    std::size_t take = std::min(count, card.shape_.buffer - card.held_.size());
    if (card.shape_.largestWrite > 0) take = std::min(take, card.shape_.largestWrite);
    for (std::size_t i = 0; i < take; ++i) {
      // Records when the first nonzero sample was accepted, whether or not it is ever played.
      if (samples[i] != 0 && !card.firstSoundWritten_) card.firstSoundWritten_ = now;
      card.held_.push_back(samples[i]);
    }
    // Playback starts only once the buffer reaches startThreshold. The drain clock restarts here,
    // so the time spent stopped plays nothing.
    if (!card.running_ && card.held_.size() >= card.shape_.startThreshold) {
      card.running_ = true;
      card.drainedTo_ = now;
    }
    return take;
  }

  // The clock moves on until the card has room for a period, the game's next action is due,
  // or the timeout has passed, whichever is first.
  bool WaitForRoom(std::chrono::milliseconds timeout) override {
    SimulatedSoundCard& card = *card_;
    SoundDuration step = timeout;
    {
      std::lock_guard lock(card.mutex_);
      ++card.waits_;
      // A stopped card gives max here, so it moves by the timeout or up to the next action.
      step = std::min(step, card.UntilRoomForAPeriod());
      if (!card.actions_.empty()) step = std::min(step, card.actions_.begin()->first - card.clock_.Now());
    }
    // An action already overdue makes the step zero or negative, which leaves the clock where it
    // is while RunDue still runs that action.
    if (step > SoundDuration::zero()) card.clock_.Advance(step);
    // Runs without the lock held: an action that calls At or Starve locks the same non-recursive
    // mutex.
    card.RunDue();
    return true;
  }

 private:
  std::shared_ptr<SimulatedSoundCard> card_;
};

std::shared_ptr<const platform::qt::PcmClip> Ones(SoundDuration length) {
  return std::make_shared<const platform::qt::PcmClip>(
      std::vector<std::int16_t>(static_cast<std::size_t>(platform::qt::SamplesIn(length)), 1));
}

// shared_from_this requires the card to be owned by a shared_ptr already. Each device keeps the
// card alive for as long as the device lives, and the bool argument is ignored.
platform::qt::PcmDeviceOpener SimulatedSoundCard::Opener() {
  return [card = shared_from_this()](bool) -> std::unique_ptr<platform::qt::PcmDevice> {
    return std::make_unique<SimulatedDevice>(card);
  };
}

void SimulatedSoundCard::At(SoundTime at, std::function<void()> action) {
  std::lock_guard lock(mutex_);
  actions_.emplace(at, std::move(action));
}

void SimulatedSoundCard::OnEveryStep(std::function<void()> step) {
  std::lock_guard lock(mutex_);
  step_ = std::move(step);
}

// Counts every held sample as played at once. A card that never started keeps what it holds and
// records no underrun.
void SimulatedSoundCard::Starve() {
  std::lock_guard lock(mutex_);
  Drain(clock_.Now());
  if (!running_) return;
  for (std::int16_t sample : held_) sumPlayed_ += sample;
  samplesPlayed_ += static_cast<std::int64_t>(held_.size());
  held_.clear();
  running_ = false;
  ++underruns_;
}

void SimulatedSoundCard::Drain(SoundTime now) {
  if (!running_) {
    drainedTo_ = now;
    return;
  }
  const double seconds = std::chrono::duration<double>(now - drainedTo_).count();
  const double due = seconds * kMixerRate * shape_.speed + drainCarry_;
  drainedTo_ = now;
  const auto whole = static_cast<std::size_t>(due);
  drainCarry_ = due - static_cast<double>(whole);
  const std::size_t played = std::min(whole, held_.size());
  for (std::size_t i = 0; i < played; ++i) {
    if (held_.front() != 0 && !firstSoundPlayed_) firstSoundPlayed_ = now;
    sumPlayed_ += held_.front();
    held_.pop_front();
  }
  samplesPlayed_ += static_cast<std::int64_t>(played);
  // More samples were due than were held, so the card ran dry. It stops, drops the carry and
  // counts an underrun, and Write starts it again once the threshold is reached.
  if (whole > played) {
    running_ = false;
    drainCarry_ = 0;
    ++underruns_;
  }
}

// With a buffer of 1014, a period of 253 and 900 held, the room is 114, so 139 samples minus the
// carry must play. The time is rounded up to whole nanoseconds so the step never falls short.
SoundDuration SimulatedSoundCard::UntilRoomForAPeriod() const {
  if (!running_) return SoundDuration::max();
  const std::size_t room = shape_.buffer - held_.size();
  if (room >= shape_.period) return SoundDuration::zero();
  const double samples = static_cast<double>(shape_.period - room) - drainCarry_;
  return std::chrono::nanoseconds(
      static_cast<std::int64_t>(std::ceil(samples / shape_.speed * 1e9 / kMixerRate)));
}

// Each due action is taken out under the lock and run unlocked. An action may schedule further
// actions, and the loop runs those too if they are already due; the step hook runs once after all
// of them.
void SimulatedSoundCard::RunDue() {
  for (;;) {
    std::function<void()> action;
    {
      std::lock_guard lock(mutex_);
      if (actions_.empty() || actions_.begin()->first > clock_.Now()) break;
      action = std::move(actions_.begin()->second);
      actions_.erase(actions_.begin());
    }
    action();
  }
  std::function<void()> step;
  {
    std::lock_guard lock(mutex_);
    step = step_;
  }
  if (step) step();
}

std::int64_t SimulatedSoundCard::SumPlayed() const {
  std::lock_guard lock(mutex_);
  return sumPlayed_;
}
std::int64_t SimulatedSoundCard::SamplesPlayed() const {
  std::lock_guard lock(mutex_);
  return samplesPlayed_;
}
std::optional<SoundTime> SimulatedSoundCard::FirstSoundPlayed() const {
  std::lock_guard lock(mutex_);
  return firstSoundPlayed_;
}
std::optional<SoundTime> SimulatedSoundCard::FirstSoundWritten() const {
  std::lock_guard lock(mutex_);
  return firstSoundWritten_;
}
int SimulatedSoundCard::Underruns() const {
  std::lock_guard lock(mutex_);
  return underruns_;
}
// Counts every device constructed on this card, reopens included.
int SimulatedSoundCard::Opens() const {
  std::lock_guard lock(mutex_);
  return opens_;
}
int SimulatedSoundCard::Waits() const {
  std::lock_guard lock(mutex_);
  return waits_;
}
bool SimulatedSoundCard::Open() const {
  std::lock_guard lock(mutex_);
  return open_;
}

}  // namespace simulated_sound
