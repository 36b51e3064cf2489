#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::qt {

// Every sound is mixed as mono signed 16-bit samples at this rate: the rate the game's own
// sounds are stored at, so they play straight from the embedded bytes.
constexpr int kMixerRate = 22050;

// Samples ready for the mixer. They either live in bytes the clip keeps a reference to (a
// WAV file already in the mixer's format, often the program's own embedded data) or were
// converted into a buffer of the clip's own.
class PcmClip {
 public:
  // Borrows the samples that start at `first` inside `bytes`.
  PcmClip(QByteArray bytes, const std::int16_t* first, std::size_t count)
      : bytes_(std::move(bytes)), first_(first), count_(count) {}
  explicit PcmClip(std::vector<std::int16_t> samples)
      : converted_(std::move(samples)), first_(converted_.data()), count_(converted_.size()) {}
  PcmClip(const PcmClip&) = delete;
  PcmClip& operator=(const PcmClip&) = delete;

  const std::int16_t* Samples() const { return first_; }
  std::size_t Count() const { return count_; }

 private:
  QByteArray bytes_;
  std::vector<std::int16_t> converted_;
  const std::int16_t* first_;
  std::size_t count_;
};

// Mono samples at any rate brought to the mixer's rate (linear interpolation: enough for a
// voice at 16 kHz and for a test tone; the game's own sounds need none).
std::vector<std::int16_t> ToMixerRate(const std::vector<std::int16_t>& mono, int rate);

}  // namespace platform::qt
