#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/qt/sound/process_mixer.h"
#include "platform/qt/sound/qt_sound.h"
#include "platform/qt/sound/wav_bytes.h"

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
  DeviceRecording() {
    heard_ = folder_.filePath("heard.raw").toStdString();
    const std::string config = folder_.filePath("asound.conf").toStdString();
    std::ofstream(config) << "pcm.!default { type file slave.pcm { type null } file \"" << heard_
                          << "\" format \"raw\" }\n";
    platform::qt::ProcessMixer::Close();  // the next sound opens the device afresh
    silence_ = Take("SIGHTWORDS_SOUND");
    setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
  }
  ~DeviceRecording() {
    platform::qt::ProcessMixer::Close();
    unsetenv("ALSA_CONFIG_PATH");
    if (silence_) setenv("SIGHTWORDS_SOUND", silence_->c_str(), 1);
  }

  // What reached the device; the device is closed first, so that all of it is written.
  Samples Heard() {
    platform::qt::ProcessMixer::Close();
    std::ifstream file(heard_, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Samples heard(bytes.size() / 2);
    std::copy(bytes.begin(), bytes.begin() + heard.size() * 2, reinterpret_cast<char*>(heard.data()));
    return heard;
  }

 private:
  static std::optional<std::string> Take(const char* name) {
    const char* value = std::getenv(name);
    std::optional<std::string> taken = value ? std::optional<std::string>(value) : std::nullopt;
    unsetenv(name);
    return taken;
  }

  QTemporaryDir folder_;
  std::string heard_;
  std::optional<std::string> silence_;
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

// The file plug-in takes samples as fast as they come, so the sound ends at once.
TEST_P(SoundLevelQtTest, ASoundReachesTheDeviceAtItsVolume) {
  DeviceRecording device;
  platform::qt::QtSound sound(SquareToneWav(4000));
  sound.Volume(GetParam().volume);
  sound.Play();
  const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (sound.IsPlaying() && std::chrono::steady_clock::now() < patience)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_FALSE(sound.IsPlaying());

  const Samples heard = device.Heard();
  ASSERT_GE(heard.size(), 4000u) << "the sound never reached the device";
  EXPECT_EQ(Peak(heard), GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(Volumes, SoundLevelQtTest,
                         ::testing::Values(LevelCase{100, kToneLevel}, LevelCase{75, kToneLevel * 3 / 4},
                                           LevelCase{40, kToneLevel * 2 / 5}, LevelCase{0, 0}),
                         [](const auto& info) { return "Volume" + std::to_string(info.param.volume); });

}  // namespace
