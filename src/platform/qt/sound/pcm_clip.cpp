/*
 * Resamples mono samples to the mixer's rate by linear interpolation between neighbouring input
 * samples.
 */
#include "platform/qt/sound/pcm_clip.h"

#include <cmath>

namespace platform::qt {

std::vector<std::int16_t> ToMixerRate(const std::vector<std::int16_t>& mono, int rate) {
  if (rate == kMixerRate) return mono;
  if (mono.empty() || rate <= 0) return {};
  const double step = static_cast<double>(rate) / kMixerRate;
  // E.g. 100 samples at 16000 Hz: step is about 0.7256, giving llround(137.8) = 138 output
  // samples.
  const auto count = static_cast<std::size_t>(std::llround(mono.size() / step));
  std::vector<std::int16_t> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double at = i * step;
    const auto left = static_cast<std::size_t>(at);
    // Near the end `left + 1` runs past the input, so the last sample is paired with itself.
    const std::size_t right = left + 1 < mono.size() ? left + 1 : mono.size() - 1;
    const double weight = at - static_cast<double>(left);
    out.push_back(static_cast<std::int16_t>(std::lround(mono[left] * (1 - weight) + mono[right] * weight)));
  }
  return out;
}

}  // namespace platform::qt
