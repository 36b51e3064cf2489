/*
 * Signal helpers on mono float buffers at kSampleRate: conversions, mixing, level control, fades
 * and filters. Sounds built with these are mixed with MixAt and levelled last.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

int SampleCount(double seconds) { return int(std::lround(seconds * kSampleRate)); }

double NoteToHz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

void MixAt(Samples& mix, const Samples& sound, double atSeconds, float gain) {
  // A negative time clamps to the start, and the mix grows zero-filled but never shrinks.
  const size_t start = size_t(std::max(0, SampleCount(atSeconds)));
  if (mix.size() < start + sound.size()) mix.resize(start + sound.size(), 0.0f);
  for (size_t i = 0; i < sound.size(); ++i) mix[start + i] += sound[i] * gain;
}

float Peak(const Samples& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

void Normalise(Samples& samples, float peak) {
  const float current = Peak(samples);
  // A silent buffer is left alone rather than divided by zero.
  if (current <= 0) return;
  for (float& s : samples) s *= peak / current;
}

void SetLoudness(Samples& samples, float rms, float ceiling) {
  double energy = 0;
  for (float s : samples) energy += double(s) * s;
  const double current = std::sqrt(energy / double(std::max<size_t>(1, samples.size())));
  if (current <= 0) return;
  const double gain = rms / current;
  // tanh stays near linear for small values and never reaches 1, so no output reaches ceiling.
  for (float& s : samples) s = float(ceiling * std::tanh(s * gain / ceiling));
}

void FadeIn(Samples& samples, double seconds) {
  const size_t n = std::min(samples.size(), size_t(SampleCount(seconds)));
  for (size_t i = 0; i < n; ++i) samples[i] *= float(i) / float(n);
}

void FadeOut(Samples& samples, double seconds) {
  const size_t n = std::min(samples.size(), size_t(SampleCount(seconds)));
  // The loop's i + 1 makes the last factor 0.5 + 0.5 cos(pi) = 0, so the sound ends on silence.
  const size_t start = samples.size() - n;
  // A raised cosine ends more softly than a straight line.
  for (size_t i = 0; i < n; ++i)
    samples[start + i] *= float(0.5 + 0.5 * std::cos(std::numbers::pi * double(i + 1) / double(n)));
}

void LowPass(Samples& samples, double cutoffHz) {
  // a is the share of the gap to each new sample that the state closes, and it rises with cutoff.
  const double a = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / kSampleRate);
  double state = 0;
  for (float& s : samples) {
    state += a * (s - state);
    s = float(state);
  }
}

BandPass::BandPass(double centreHz, double q) {
  const double w = 2.0 * std::numbers::pi * centreHz / kSampleRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double a0 = 1.0 + alpha;
  b0_ = alpha / a0;
  b2_ = -alpha / a0;
  a1_ = -2.0 * std::cos(w) / a0;
  a2_ = (1.0 - alpha) / a0;
}

float BandPass::operator()(float in) {
  const double out = b0_ * in + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = in;
  y2_ = y1_;
  y1_ = out;
  return float(out);
}

float Noise::operator()() {
  // xorshift32
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // state_ never becomes zero, because a seed of 0 becomes 1 and xorshift keeps nonzero states
  // nonzero, so the output runs from just above -1 to just below 1.
  return float(state_) / 2147483648.0f - 1.0f;
}
