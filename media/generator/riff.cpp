#include "riff.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "instruments.h"

namespace {

constexpr double kStep = 0.2;  // seconds per note of the run

// The tremolo of an old amplifier: the chord swells and dips a few times a second.
void Tremolo(Samples& samples, size_t from, double rateHz, double depth) {
  for (size_t i = from; i < samples.size(); ++i) {
    const double t = double(i - from) / kSampleRate;
    samples[i] *= float(1.0 - depth * 0.5 * (1.0 - std::cos(2 * std::numbers::pi * rateHz * t)));
  }
}

void SlapbackEcho(Samples& samples, double delaySeconds, float gain) {
  const size_t delay = size_t(SampleCount(delaySeconds));
  for (size_t i = samples.size(); i-- > delay;) samples[i] += samples[i - delay] * gain;
}

}  // namespace

Samples OpeningRiff() {
  // Up the E major arpeggio, down a run through the scale, and home.
  const std::vector<int> run = {40, 47, 52, 56, 59, 64, 59, 56, 57, 54, 56, 52, 47, 51};
  Samples riff;
  std::uint32_t seed = 31;
  for (size_t i = 0; i < run.size(); ++i)
    MixAt(riff, Pluck(run[i], kStep * 3, 0.75, 3.0, seed++), kStep * double(i), 0.6f);

  const double chordAt = kStep * double(run.size()) + 0.1;
  const size_t chordSample = size_t(SampleCount(chordAt));
  MixAt(riff, Strum({40, 47, 52, 56, 59, 64}, 2.5, 0.12, 0.7, 9.0, 97), chordAt, 1.3f);
  Tremolo(riff, chordSample + size_t(SampleCount(0.4)), 5.5, 0.45);
  riff.resize(riff.size() + size_t(SampleCount(0.3)), 0.0f);
  SlapbackEcho(riff, 0.13, 0.3f);

  SetLoudness(riff, 0.12f, 0.85f);
  FadeIn(riff, 0.005);
  FadeOut(riff, 1.0);
  return riff;
}
