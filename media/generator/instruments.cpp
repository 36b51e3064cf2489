/*
 * Synthesises the band's voices sample by sample: a delay-line plucked string, a strum built from
 * plucks, an additive fiddle, filtered-noise brushes, a pitch-dropping thump, and a bell of
 * decaying partials. Each voice returns its own Samples buffer at kSampleRate. Strum is the only
 * one that combines others, by mixing offset plucks with MixAt. Most voices end with a short fade
 * so they stop without a click.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

}  // namespace

Samples Pluck(double note, double seconds, double brightness, double ringSeconds, std::uint32_t seed) {
  const double frequency = NoteToHz(note);
  // The loop delays by its line, half a sample in the averaging filter, and a fraction in the
  // all-pass that keeps high notes in tune.
  const double period = kSampleRate / frequency;
  // Subtracting 0.6 leaves a remainder between 0.1 and 1.1 samples for the filter and all-pass.
  // For example, a period of 100.3 gives length 99 and fraction 0.8, so the all-pass coefficient
  // is 0.2 / 1.8, about 0.11.
  const int length = std::max(2, int(period - 0.6));
  const double fraction = period - 0.5 - length;
  const double allpass = (1.0 - fraction) / (1.0 + fraction);
  // The loop is scaled once per trip round the line, so after frequency x ringSeconds trips the
  // level is 0.001, which is -60 dB. A 100 Hz note ringing 2 seconds gives a feedback of about
  // 0.966.
  const double feedback = std::pow(0.001, 1.0 / (frequency * ringSeconds));

  Noise noise(seed);
  std::vector<float> line(static_cast<size_t>(length));
  double smooth = 0;
  // The pick is a one-pole smoothing of the noise. Brightness 0 keeps only 15% of each step, a
  // dull attack, and brightness 1 passes raw noise.
  const double pick = 0.15 + 0.85 * brightness;
  double mean = 0;
  for (float& s : line) {
    smooth += pick * (noise() - smooth);
    s = float(smooth);
    mean += smooth / double(line.size());
  }
  // A pluck with no offset leaves no offset behind to thump when the sound starts or stops.
  for (float& s : line) s -= float(mean);

  Samples out(size_t(SampleCount(seconds)));
  size_t at = 0;
  double previous = 0, allpassIn = 0, allpassOut = 0;
  for (float& sample : out) {
    const double delayed = line[at];
    const double averaged = 0.5 * (delayed + previous);
    previous = delayed;
    // A first-order all-pass stage. It changes the delay by the fraction without changing the
    // loudness, then feeds its result back into the line.
    const double tuned = allpass * averaged + allpassIn - allpass * allpassOut;
    allpassIn = averaged;
    allpassOut = tuned;
    line[at] = float(tuned * feedback);
    // The read and write point walks round the line, so each sample returns after exactly length
    // steps.
    at = (at + 1) % line.size();
    sample = float(delayed);
  }
  // The fade lasts at most 30 ms, and only a quarter of the note for very short notes.
  FadeOut(out, std::min(0.03, seconds / 4));
  return out;
}

Samples Strum(const std::vector<int>& notes, double seconds, double sweepSeconds, double brightness,
              double ringSeconds, std::uint32_t seed) {
  Samples mix;
  // The sweep is spread evenly: 4 notes over 0.3 seconds start 0.1 apart. A single note has step
  // 0.
  const double step = notes.size() > 1 ? sweepSeconds / double(notes.size() - 1) : 0;
  for (size_t i = 0; i < notes.size(); ++i) {
    const double start = step * double(i);
    // Later strings are shortened by their start time, so all end together. Seeds are spaced by
    // 7919 so each string gets different noise. The 1 / sqrt(n) gain makes 4 strings play at 0.5
    // each.
    MixAt(mix, Pluck(notes[i], seconds - start, brightness, ringSeconds, seed + std::uint32_t(i) * 7919),
          start, 1.0f / std::sqrt(float(notes.size())));
  }
  return mix;
}

Samples Fiddle(double note, double seconds) {
  const double frequency = NoteToHz(note);
  // Harmonics stop below 45% of the sample rate, at most 24, so none lie above the Nyquist limit.
  const int harmonics = std::min(24, int(0.45 * kSampleRate / frequency));
  Samples out(size_t(SampleCount(seconds)));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kSampleRate;
    // Vibrato is absent for the first 0.15 seconds, then grows to full depth, 0.6% in pitch, by
    // 0.45 seconds.
    const double vibratoDepth = 0.006 * std::clamp((t - 0.15) / 0.3, 0.0, 1.0);
    const double wobble = 1.0 + vibratoDepth * std::sin(kTwoPi * 5.6 * t);
    phase += kTwoPi * frequency * wobble / kSampleRate;
    double saw = 0;
    for (int k = 1; k <= harmonics; ++k) saw += std::sin(k * phase) / k;
    const double attack = std::min(1.0, t / 0.045);
    // The last 70 ms fade out. max(0) stops the release going negative if the loop overruns
    // seconds by a fraction of a sample.
    const double release = std::min(1.0, (seconds - t) / 0.07);
    out[i] = float(saw * 0.6 * attack * std::max(0.0, release));
  }
  LowPass(out, 3800);
  return out;
}

Samples Brush(double seconds, std::uint32_t seed) {
  Noise noise(seed);
  BandPass body(5200, 0.7);
  Samples out(size_t(SampleCount(seconds)));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kSampleRate;
    // An 8 ms attack, then an exponential decay falling to 1/e at 35% of the length.
    const double envelope = std::min(1.0, t / 0.008) * std::exp(-t / (seconds * 0.35));
    out[i] = float(body(noise()) * envelope);
  }
  FadeOut(out, 0.01);
  return out;
}

Samples Thump() {
  const double seconds = 0.22;
  Samples out(size_t(SampleCount(seconds)));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kSampleRate;
    // Pitch starts at 115 Hz and falls toward 55 Hz with a 30 ms time constant, giving the drop of
    // a kick drum.
    phase += kTwoPi * (55 + 60 * std::exp(-t / 0.03)) / kSampleRate;
    out[i] = float(std::sin(phase) * std::min(1.0, t / 0.004) * std::exp(-t / 0.07));
  }
  FadeOut(out, 0.02);
  return out;
}

Samples Bell(double frequency, double seconds) {
  struct Partial {
    double ratio, level, decay;
  };
  constexpr Partial partials[] = {
      {1.0, 1.0, 0.55}, {2.0, 0.5, 0.35}, {2.76, 0.35, 0.25}, {4.07, 0.2, 0.16}, {5.4, 0.12, 0.1}};
  Samples out(size_t(SampleCount(seconds)));
  for (const Partial& p : partials) {
    const double f = frequency * p.ratio;
    // Partials at or above 45% of the sample rate are skipped to avoid aliasing, so very high
    // bells lose their upper partials.
    if (f > 0.45 * kSampleRate) continue;
    for (size_t i = 0; i < out.size(); ++i) {
      const double t = double(i) / kSampleRate;
      out[i] += float(p.level * std::sin(kTwoPi * f * t) * std::exp(-t / p.decay));
    }
  }
  FadeIn(out, 0.002);
  FadeOut(out, 0.05);
  return out;
}
