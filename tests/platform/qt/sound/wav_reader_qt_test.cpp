/*
 * Checks ReadWav against WAV files built byte by byte with wav_bytes. The tests cover which
 * layouts become mono samples at the mixer's rate, that a file already in that format is read in
 * place, and which inputs yield no clip.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdint>
#include <vector>

#include "platform/qt/sound/wav_bytes.h"
#include "platform/qt/sound/wav_reader.h"

namespace {

using platform::qt::ReadWav;
using Samples = std::vector<std::int16_t>;
using wav_bytes::Chunk;
using wav_bytes::Format;
using wav_bytes::Riff;
using wav_bytes::Sixteen;

// A refused file reads as the single sample -1, so a failure shows up as an ordinary mismatch in
// the comparison instead of a null clip.
Samples Read(const QByteArray& wav) {
  auto clip = ReadWav(wav);
  if (!clip) return {-1};
  return Samples(clip->Samples(), clip->Samples() + clip->Count());
}

TEST(WavReaderTest, ReadsEveryUncompressedLayoutAsMonoAtTheMixersRate) {
  const Samples tone = {0, 1000, -1000, 32767, -32768, 2};
  struct Case {
    const char* name;
    QByteArray wav;
    Samples expected;
  };
  // Worked values: stereo pairs {100, 300} average to 200. Unsigned 8-bit 0x80, 0xff and 0x00 map
  // to 0, 127×256 and -128×256. At 44100 Hz every other sample is kept, giving {10, 30}.
  // chopped(4) removes two samples while the chunk size still claims six, and the reader keeps the
  // four present.
  const Case cases[] = {
      {"mono 16-bit", Riff(Chunk("fmt ", Format(1, 1, 22050, 16)) + Chunk("data", Sixteen(tone))), tone},
      {"stereo, channels averaged",
       Riff(Chunk("fmt ", Format(1, 2, 22050, 16)) + Chunk("data", Sixteen({100, 300, -32768, -32768}))),
       {200, -32768}},
      {"8-bit",
       Riff(Chunk("fmt ", Format(1, 1, 22050, 8)) + Chunk("data", QByteArray("\x80\xff\x00", 3))),
       {0, 127 * 256, -128 * 256}},
      {"twice the rate",
       Riff(Chunk("fmt ", Format(1, 1, 44100, 16)) + Chunk("data", Sixteen({10, 20, 30, 40}))),
       {10, 30}},
      {"other chunks of odd length first",
       Riff(Chunk("LIST", QByteArray("abc")) + Chunk("fmt ", Format(1, 1, 22050, 16)) +
            Chunk("data", Sixteen(tone))),
       tone},
      {"data longer than the file",
       Riff(Chunk("fmt ", Format(1, 1, 22050, 16)) + Chunk("data", Sixteen(tone))).chopped(4),
       Samples(tone.begin(), tone.end() - 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Read(c.wav), c.expected);
  }
}

TEST(WavReaderTest, AFileInTheMixersFormatIsPlayedFromItsOwnBytes) {
  const QByteArray wav = Riff(Chunk("fmt ", Format(1, 1, 22050, 16)) + Chunk("data", Sixteen({1, 2, 3, 4})));
  auto clip = ReadWav(wav);
  ASSERT_NE(clip, nullptr);
  // The first sample's address lies inside the QByteArray's own storage, which shows no copy of
  // the samples was made.
  const auto* first = reinterpret_cast<const char*>(clip->Samples());
  EXPECT_GE(first, wav.constData());
  EXPECT_LT(first, wav.constData() + wav.size());
}

TEST(WavReaderTest, AnythingElseIsNoSound) {
  const QByteArray data = Chunk("data", Sixteen({1, 2, 3}));
  // Each case fails on one point: an empty file, no RIFF header, float encoding, 24 bits, six
  // channels, a rate of 0, data before fmt, no data chunk, or a fmt chunk cut to 12 of its 24
  // bytes.
  const QByteArray cases[] = {
      QByteArray(),
      QByteArray("not a wav file at all"),
      Riff(Chunk("fmt ", Format(3, 1, 22050, 32)) + data),  // floating point
      Riff(Chunk("fmt ", Format(1, 1, 22050, 24)) + data),
      Riff(Chunk("fmt ", Format(1, 6, 22050, 16)) + data),
      Riff(Chunk("fmt ", Format(1, 1, 0, 16)) + data),
      Riff(data + Chunk("fmt ", Format(1, 1, 22050, 16))),  // samples before their format
      Riff(Chunk("fmt ", Format(1, 1, 22050, 16))),
      Riff(Chunk("fmt ", Format(1, 1, 22050, 16)).left(12)),
  };
  for (const QByteArray& wav : cases) {
    // The cases have no names, so the trace shows each file's bytes.
    SCOPED_TRACE(wav.toHex().toStdString());
    EXPECT_EQ(ReadWav(wav), nullptr);
  }
}

}  // namespace
