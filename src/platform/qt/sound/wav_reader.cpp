/*
 * Finds the format and data chunks of a RIFF WAVE file and turns the samples into a mixer clip.
 * Samples already mono, 16-bit, at the mixer's rate, on an aligned address and on a little-endian
 * host are borrowed in place. Anything else is averaged to mono 16-bit and then resampled.
 */
#include "platform/qt/sound/wav_reader.h"

#include <QSysInfo>
#include <algorithm>
#include <cstring>
#include <optional>

namespace platform::qt {

namespace {

struct WavFormat {
  int channels = 0;
  int rate = 0;
  int bits = 0;
};

// `first` points into the parsed QByteArray and is valid only while that array lives.
struct WavData {
  WavFormat format;
  const char* first = nullptr;
  std::size_t bytes = 0;
};

// Reads `size` bytes as a little-endian unsigned number, e.g. bytes 0x34 0x12 with size 2 give
// 0x1234.
std::uint32_t Little(const char* at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(at[i]);
  return value;
}

std::optional<WavFormat> ParseFormat(const char* body, std::size_t size) {
  // The fmt body must reach offset 16, because the bits per sample are read at offset 14.
  if (size < 16 || Little(body, 2) != 1) return std::nullopt;  // 1: integer PCM
  // Channels sit at offset 2, the rate at 4 and the bits per sample at 14; block align and byte
  // rate are not read.
  WavFormat format{static_cast<int>(Little(body + 2, 2)), static_cast<int>(Little(body + 4, 4)),
                   static_cast<int>(Little(body + 14, 2))};
  const bool known = (format.channels == 1 || format.channels == 2) &&
                     (format.bits == 8 || format.bits == 16) && format.rate >= 1000 && format.rate <= 192000;
  if (!known) return std::nullopt;
  return format;
}

// Walks the RIFF chunks to the format and the samples; a data chunk that claims more bytes
// than the file holds is read as far as the file goes.
std::optional<WavData> Parse(const QByteArray& wav) {
  const char* bytes = wav.constData();
  const auto size = static_cast<std::size_t>(wav.size());
  if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
    return std::nullopt;
  std::optional<WavFormat> format;
  for (std::size_t at = 12; at + 8 <= size;) {
    const char* id = bytes + at;
    const std::size_t length = Little(bytes + at + 4, 4);
    const std::size_t body = at + 8;
    // `body` never exceeds `size` here, because the loop needs 8 header bytes first, so the
    // subtraction cannot wrap.
    const std::size_t available = std::min(length, size - body);
    // A later fmt chunk replaces an earlier one, and one that is not understood clears `format`,
    // so the data chunk after it is refused.
    if (std::memcmp(id, "fmt ", 4) == 0) format = ParseFormat(bytes + body, available);
    if (std::memcmp(id, "data", 4) == 0) {
      // A data chunk before any usable fmt chunk rejects the file.
      if (!format) return std::nullopt;
      return WavData{*format, bytes + body, available};
    }
    // E.g. a chunk of length 5 at offset 12 has its body at 20, and the next chunk starts at 26.
    at = body + length + (length & 1);  // chunks are padded to an even length
  }
  return std::nullopt;
}

std::vector<std::int16_t> ToMono16(const WavData& data) {
  const int frameBytes = data.format.bits / 8 * data.format.channels;
  // A trailing partial frame is dropped.
  const std::size_t frames = data.bytes / frameBytes;
  std::vector<std::int16_t> mono(frames);
  for (std::size_t frame = 0; frame < frames; ++frame) {
    const char* at = data.first + frame * frameBytes;
    int sum = 0;
    for (int channel = 0; channel < data.format.channels; ++channel) {
      // 8-bit WAV samples are unsigned and centred on 128, so 255 becomes 127 * 256 = 32512.
      sum += data.format.bits == 16 ? static_cast<std::int16_t>(Little(at + 2 * channel, 2))
                                    : (static_cast<unsigned char>(at[channel]) - 128) * 256;
    }
    // The channels are summed in an int, so two full-scale 16-bit channels cannot overflow before
    // the average.
    mono[frame] = static_cast<std::int16_t>(sum / data.format.channels);
  }
  return mono;
}

bool InMixerFormat(const WavData& data) {
  // Samples are read through an int16 pointer, so borrowing needs an even address and a
  // little-endian host.
  const bool aligned = reinterpret_cast<std::uintptr_t>(data.first) % alignof(std::int16_t) == 0;
  return data.format.channels == 1 && data.format.bits == 16 && data.format.rate == kMixerRate && aligned &&
         QSysInfo::ByteOrder == QSysInfo::LittleEndian;
}

}  // namespace

std::shared_ptr<const PcmClip> ReadWav(const QByteArray& wav) {
  const std::optional<WavData> data = Parse(wav);
  if (!data) return nullptr;
  if (InMixerFormat(*data))
    return std::make_shared<const PcmClip>(wav, reinterpret_cast<const std::int16_t*>(data->first),
                                           data->bytes / 2);
  return std::make_shared<const PcmClip>(ToMixerRate(ToMono16(*data), data->format.rate));
}

}  // namespace platform::qt
