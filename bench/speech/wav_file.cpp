/*
 * Writes a 44-byte RIFF header for 16-bit mono PCM followed by the samples, putting every field
 * and sample byte by byte in little-endian order.
 */
#include "wav_file.h"

#include <cstdint>
#include <fstream>

namespace {

// WAV's header fields are little-endian whatever the machine.
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWav(const std::string& path, const platform::qt::SpeechSamples& speech) {
  std::ofstream out(path, std::ios::binary);
  const auto dataBytes = static_cast<std::uint32_t>(speech.samples.size() * 2);
  const auto rate = static_cast<std::uint32_t>(speech.sampleRate);
  out.write("RIFF", 4);
  // The RIFF size counts everything after its own eight bytes: 36 header bytes plus the data. For
  // example, 16000 samples give 36 + 32000 = 32036.
  Put(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, 1, 2);  // mono
  Put(out, rate, 4);
  Put(out, rate * 2, 4);
  Put(out, 2, 2);
  Put(out, 16, 2);
  out.write("data", 4);
  Put(out, dataBytes, 4);
  for (std::int16_t sample : speech.samples) Put(out, static_cast<std::uint16_t>(sample), 2);
  return static_cast<bool>(out.flush());
}
