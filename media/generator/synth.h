#pragma once

#include <cstdint>
#include <vector>

// Plain sample buffers and the few signal tools the sounds are built from: mono, 22050 Hz.

inline constexpr int kSampleRate = 22050;

using Samples = std::vector<float>;

int SampleCount(double seconds);
double NoteToHz(double midiNote);

// Adds a sound into a mix at a time, growing the mix as needed.
void MixAt(Samples& mix, const Samples& sound, double atSeconds, float gain = 1.0f);

float Peak(const Samples& samples);
void Normalise(Samples& samples, float peak);

// Scales to an average (RMS) level, then rounds off the peaks softly below the ceiling: plucked
// notes have sharp attacks that would otherwise decide how loud the whole piece can be.
void SetLoudness(Samples& samples, float rms, float ceiling);

// Gentle ramps, so that no sound starts or stops with a click.
void FadeIn(Samples& samples, double seconds);
void FadeOut(Samples& samples, double seconds);

void LowPass(Samples& samples, double cutoffHz);

// A two-pole resonant filter (the audio cookbook's band-pass).
class BandPass {
 public:
  BandPass(double centreHz, double q);
  float operator()(float in);

 private:
  double b0_, b2_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Deterministic white noise, so that every build makes the same sounds.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
  float operator()();  // -1 .. 1

 private:
  std::uint32_t state_;
};
