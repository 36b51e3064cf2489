#pragma once

// WAV files built in memory for the sound tests, chunk by chunk, so that a test can also build
// the unusual and the broken ones.

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace wav_bytes {

inline void Append(QByteArray& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A RIFF chunk, padded to an even length as the format requires.
inline QByteArray Chunk(const char* id, const QByteArray& body) {
  QByteArray chunk(id, 4);
  Append(chunk, static_cast<std::uint32_t>(body.size()), 4);
  chunk += body;
  if (body.size() % 2) chunk.append('\0');
  return chunk;
}

// The body of a "fmt " chunk; encoding 1 is integer PCM.
inline QByteArray Format(int encoding, int channels, int rate, int bits) {
  QByteArray format;
  Append(format, encoding, 2);
  Append(format, channels, 2);
  Append(format, rate, 4);
  Append(format, rate * channels * bits / 8, 4);
  Append(format, channels * bits / 8, 2);
  Append(format, bits, 2);
  return format;
}

inline QByteArray Riff(const QByteArray& chunks) {
  QByteArray wav("RIFF");
  Append(wav, 4 + chunks.size(), 4);
  return wav + "WAVE" + chunks;
}

inline QByteArray Sixteen(const std::vector<std::int16_t>& samples) {
  QByteArray bytes;
  for (std::int16_t s : samples) Append(bytes, static_cast<std::uint16_t>(s), 2);
  return bytes;
}

}  // namespace wav_bytes
