/*
 * Writes samples as a mono 16-bit PCM WAV file: a 44-byte header, then each sample as a
 * little-endian integer.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace {

void Put16(std::ofstream& out, std::uint16_t value) {
  const char bytes[] = {char(value & 0xff), char(value >> 8)};
  out.write(bytes, 2);
}

// The low half goes first, so both helpers write little-endian, as WAV requires.
void Put32(std::ofstream& out, std::uint32_t value) {
  Put16(out, std::uint16_t(value & 0xffff));
  Put16(out, std::uint16_t(value >> 16));
}

}  // namespace

void WriteWav(const std::string& path, const Samples& samples) {
  std::ofstream out(path, std::ios::binary);
  if (!out) throw std::runtime_error("cannot write " + path);
  constexpr std::uint16_t kChannels = 1;
  constexpr std::uint16_t kBits = 16;
  constexpr std::uint32_t kBytesPerSample = kChannels * kBits / 8;
  const auto dataBytes = std::uint32_t(samples.size() * kBytesPerSample);

  out.write("RIFF", 4);
  // The RIFF size counts everything after these 8 bytes: the remaining 36 header bytes plus the
  // data.
  Put32(out, 36 + dataBytes);
  out.write("WAVE", 4);
  out.write("fmt ", 4);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, kChannels);
  Put32(out, kSampleRate);
  Put32(out, kSampleRate * kBytesPerSample);
  Put16(out, kBytesPerSample);
  Put16(out, kBits);
  out.write("data", 4);
  Put32(out, dataBytes);
  for (float s : samples)
    Put16(out, std::uint16_t(std::int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
  if (!out) throw std::runtime_error("cannot write " + path);
}
