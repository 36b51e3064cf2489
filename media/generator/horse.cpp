#include "horse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kCallSeconds = 1.35;
constexpr double kSnortSeconds = 0.4;

// The pitch of the call: a quick leap to its peak, then a long slide down.
double CallPitch(double t) {
  if (t < 0.1) return 520 + (1150 - 520) * (t / 0.1);
  return 1150 * std::pow(380.0 / 1150.0, (t - 0.1) / (kCallSeconds - 0.1));
}

// The whinny's trill: fast at first, slowing as the breath runs out.
double TrillRate(double t) { return 16 - 7 * (t / kCallSeconds); }

Samples Call() {
  Samples out(size_t(SampleCount(kCallSeconds)));
  Noise breath(19);
  BandPass mouth1(950, 3), mouth2(1900, 4), mouth3(3100, 5);
  double phase = 0, trillPhase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kSampleRate;
    trillPhase += kTwoPi * TrillRate(t) / kSampleRate;
    const double trill = std::sin(trillPhase);
    const double pitch = CallPitch(t) * (1 + 0.09 * trill);
    phase += kTwoPi * pitch / kSampleRate;
    double voice = 0;
    for (int k = 1; k <= 6 && k * pitch < 0.45 * kSampleRate; ++k) voice += std::sin(k * phase) / (k * 0.8);
    const double source = voice + 0.35 * breath();
    const double shaped =
        mouth1(float(source)) * 1.0 + mouth2(float(source)) * 0.6 + mouth3(float(source)) * 0.3;
    const double envelope = std::min(1.0, t / 0.04) * std::min(1.0, (kCallSeconds - t) / 0.3) *
                            (0.55 + 0.45 * (0.5 + 0.5 * trill));
    out[i] = float(shaped * envelope);
  }
  return out;
}

// Air blown out through loose lips: low noise fluttering about thirty times a second.
Samples Snort() {
  Samples out(size_t(SampleCount(kSnortSeconds)));
  Noise air(23);
  BandPass nostrils(420, 1.2);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kSampleRate;
    const double flutter = 0.5 + 0.5 * std::sin(kTwoPi * 31 * t);
    const double envelope = std::min(1.0, t / 0.03) * std::pow(1 - t / kSnortSeconds, 1.5);
    out[i] = float(nostrils(air()) * flutter * envelope * 2.5);
  }
  return out;
}

}  // namespace

Samples HorseWhinny() {
  Samples whinny = Call();
  MixAt(whinny, Snort(), kCallSeconds - 0.05, 0.8f);
  Normalise(whinny, 0.8f);
  FadeIn(whinny, 0.005);
  FadeOut(whinny, 0.05);
  return whinny;
}
