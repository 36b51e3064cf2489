#pragma once

#include <memory>

#include "platform/qt/sound/output/alsa_calls.h"
#include "platform/qt/sound/output/pcm_device.h"
#include "platform/qt/sound/sound_clock.h"

namespace platform::qt {

// The desktop's default ALSA playback device (on most desktops a plug-in that hands the
// samples to the sound server), opened for the mixer's format, never blocking.
class AlsaPcm : public PcmDevice {
 public:
  // The latency a stream asks for when it opens (about two of the game's frames: short enough
  // that a sound follows its click, long enough that a busy machine does not starve it), and
  // the longest it asks for after underruns.
  static constexpr unsigned kFreshLatencyMicroseconds = 46000;
  static constexpr unsigned kLongestLatencyMicroseconds = 200000;

  // Opens the default device through `alsa`; with `again` (after a failure), ALSA's
  // configuration is read anew first when that may find a server the last reading missed.
  static PcmDeviceOpener Opener(AlsaCalls alsa = {}, SoundClock clock = SteadyNow);
  ~AlsaPcm() override;
  AlsaPcm(const AlsaPcm&) = delete;
  AlsaPcm& operator=(const AlsaPcm&) = delete;

  std::size_t BufferSamples() const override { return buffer_; }
  std::size_t PeriodSamples() const override { return period_; }
  std::optional<std::size_t> Room() override;
  bool Running() override;
  bool WaitForRoom(std::chrono::milliseconds timeout) override;
  std::optional<std::size_t> Write(const std::int16_t* samples, std::size_t count) override;

 private:
  AlsaPcm(const AlsaCalls& alsa, snd_pcm_t* pcm) : alsa_(alsa), pcm_(pcm) {}
  // Sets the stream up for the mixer's format with `latency` in microseconds; false when
  // ALSA refuses it or grants no usable buffer.
  bool SetUp(unsigned latency);
  // After an underrun (the machine was busy) or a suspend, starts again where it is.
  bool Recovered(long error);
  // After an underrun: the stream set up again with twice the latency, within the longest.
  bool Lengthened();

  const AlsaCalls alsa_;
  snd_pcm_t* pcm_;
  unsigned latency_ = 0;
  std::size_t buffer_ = 0;
  std::size_t period_ = 0;
};

}  // namespace platform::qt
