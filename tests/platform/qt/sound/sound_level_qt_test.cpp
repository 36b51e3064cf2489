#include <gtest/gtest.h>

#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/qt/sound/process_mixer.h"
#include "platform/qt/sound/qt_sound.h"
#include "platform/qt/sound/wav_bytes.h"
#include "support/alsa_file_device.h"
#include "support/eventually.h"

namespace {

using Samples = std::vector<std::int16_t>;

// Well under full scale, so that nothing near the top of the range shapes what is heard.
constexpr int kToneLevel = 8000;

// A square tone: every sample is at the tone's level, one way or the other.
QByteArray SquareToneWav(int samples) {
  Samples tone(samples);
  for (int i = 0; i < samples; ++i)
    tone[i] = static_cast<std::int16_t>((i / 25) % 2 ? -kToneLevel : kToneLevel);
  return wav_bytes::Riff(wav_bytes::Chunk("fmt ", wav_bytes::Format(1, 1, 22050, 16)) +
                         wav_bytes::Chunk("data", wav_bytes::Sixteen(tone)));
}

// While it lives, the process's sound output writes what reaches ALSA's default device to a
// file, through ALSA's own file plug-in: a stand-in for a sound card that a test can read.
class DeviceRecording {
 public:
  DeviceRecording() { platform::qt::ProcessMixer::Close(); }  // the next sound opens the device afresh
  ~DeviceRecording() { platform::qt::ProcessMixer::Close(); }

  // Plays `sound` on the device once it is open, and waits until it has been mixed whole.
  bool Played(platform::qt::QtSound& sound) {
    platform::qt::AudioMixer& mixer = platform::qt::ProcessMixer::Started();
    const platform::qt::AudioMixer::VoiceId holding = sound_tests::HoldDeviceOpen(mixer, file_);
    sound.Play();
    mixer.Stop(holding);
    // A voice that a device follows is forgotten once it has ended and been mixed whole.
    return sound_tests::Eventually([&mixer] { return mixer.VoiceCount() == 0; });
  }

  // What reached the device; the device is closed first, so that all of it is written.
  Samples Heard() {
    platform::qt::ProcessMixer::Close();
    return file_.Heard();
  }

 private:
  sound_tests::AlsaFileDevice file_;
};

int Peak(const Samples& samples) {
  int peak = 0;
  for (std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return peak;
}

struct LevelCase {
  int volume;
  int level;  // the loudest sample that reaches the device
};

void PrintTo(const LevelCase& c, std::ostream* out) {
  *out << "volume " << c.volume << " heard at " << c.level;
}

class SoundLevelQtTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(SoundLevelQtTest, ASoundReachesTheDeviceAtItsVolume) {
  DeviceRecording device;
  platform::qt::QtSound sound(SquareToneWav(4000));
  sound.Volume(GetParam().volume);
  ASSERT_TRUE(device.Played(sound));
  EXPECT_FALSE(sound.IsPlaying());

  const Samples heard = device.Heard();
  ASSERT_GE(heard.size(), 4000u) << "the sound never reached the device";
  EXPECT_EQ(Peak(heard), GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(Volumes, SoundLevelQtTest,
                         ::testing::Values(LevelCase{100, kToneLevel}, LevelCase{75, kToneLevel * 3 / 4},
                                           LevelCase{40, kToneLevel * 2 / 5}, LevelCase{0, 0}),
                         [](const auto& info) { return "Volume" + std::to_string(info.param.volume); });

}  // namespace
