#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/qt/sound/audio_mixer.h"
#include "platform/qt/sound/output/audio_output.h"
#include "support/alsa_file_device.h"
#include "support/eventually.h"

namespace {

using platform::qt::AudioMixer;
using platform::qt::PcmClip;
using platform::qt::SoundDuration;
using platform::qt::SoundTime;
using Samples = std::vector<std::int16_t>;

// A clock the test moves by hand.
struct HandClock {
  SoundTime now{std::chrono::hours(1)};
  platform::qt::SoundClock Clock() {
    return [this] { return now; };
  }
};

// A mixer as a device follows it, on a clock that stands still unless the test moves it: the
// mixer alone would let voices end with the steady clock, however slow the machine.
struct FollowedMixer {
  FollowedMixer() { mixer.FollowDevice({}); }
  HandClock clock;
  AudioMixer mixer{clock.Clock()};
};

std::shared_ptr<const PcmClip> Clip(Samples samples) {
  return std::make_shared<const PcmClip>(std::move(samples));
}

Samples Mixed(AudioMixer& mixer, std::size_t count) {
  Samples out(count, 12345);  // anything the mixer leaves unwritten shows
  mixer.Mix(out.data(), out.size());
  return out;
}

TEST(AudioMixerTest, SumsTheVoicesEachAtItsVolume) {
  struct Case {
    Samples first;
    int firstVolume;
    Samples second;
    int secondVolume;
    Samples expected;
  };
  const Case cases[] = {
      {{1000, -1000, 20000}, 100, {500, 500, 30000}, 40, {1200, -800, 32000}},
      {{-16000, 16000, 7}, 100, {-16000, 16000, 7}, 100, {-32000, 32000, 14}},
      {{1000, 2000, 3000}, 0, {100, 200, 300}, 100, {100, 200, 300}},
      {{1000, 2000}, 50, {100, 200, 300, 400}, 100, {600, 1200, 300, 400}},
  };
  for (const Case& c : cases) {
    FollowedMixer followed;
    AudioMixer& mixer = followed.mixer;
    mixer.Play(Clip(c.first), c.firstVolume);
    mixer.Play(Clip(c.second), c.secondVolume);
    EXPECT_EQ(Mixed(mixer, c.expected.size()), c.expected);
  }
}

// Loud sounds that overlap (the end of a game: a voice, a neigh and the music) are turned down
// under the ceiling rather than clipped, and what follows them comes back to its own level.
TEST(AudioMixerTest, OverlappingLoudSoundsAreHeldUnderTheCeilingNotClipped) {
  Samples wave(22050);
  for (std::size_t i = 0; i < wave.size(); ++i)
    wave[i] = static_cast<std::int16_t>(30000 * std::sin(static_cast<double>(i) * 0.05));
  FollowedMixer followed;
  AudioMixer& mixer = followed.mixer;
  mixer.Play(Clip(wave), 100);
  mixer.Play(Clip(wave), 80);
  mixer.Play(Clip(Samples(44100, 1000)), 100);  // a quiet sound that goes on after them
  Samples loud;
  for (int piece = 0; piece < 20; ++piece) {
    Samples next = Mixed(mixer, wave.size() / 20);
    loud.insert(loud.end(), next.begin(), next.end());
  }
  const auto [low, high] = std::minmax_element(loud.begin(), loud.end());
  EXPECT_LE(*high, AudioMixer::kCeiling);
  EXPECT_GE(*low, -AudioMixer::kCeiling);
  EXPECT_GT(*high, AudioMixer::kCeiling * 9 / 10) << "turned down far more than needed";
  // Clipped, the mix would sit flat on the ceiling wherever the sum goes past it (three fifths
  // of this one); held under it, it reaches the ceiling only at the peaks.
  const auto atCeiling = std::count_if(loud.begin(), loud.end(),
                                       [](int sample) { return std::abs(sample) == AudioMixer::kCeiling; });
  EXPECT_LT(atCeiling, static_cast<std::ptrdiff_t>(loud.size() / 5)) << "clipped rather than turned down";
  // The sum's sign and shape are kept: where the wave rises, so does the mix.
  EXPECT_GT(loud[20], loud[10]);
  EXPECT_LT(loud[80], loud[70]);
  Mixed(mixer, 11025);  // the release: half a second is plenty
  EXPECT_EQ(Mixed(mixer, 100), Samples(100, 1000));
}

// A device follows the mixer: it takes the samples in pieces of any size, its clock a little
// fast or slow against the mixer's. The voice is mixed whole, ends for the game when the
// mixer's clock says, and is forgotten once both have happened.
TEST(AudioMixerTest, AVoiceIsMixedWholeInAnyPiecesAndEndsWithTheClock) {
  Samples clip(1000);
  for (std::size_t i = 0; i < clip.size(); ++i) clip[i] = static_cast<std::int16_t>(i + 1);
  const SoundDuration length = platform::qt::DurationOf(1000);
  for (std::size_t piece : {1u, 300u, 999u, 1000u, 4096u}) {
    for (double clockPerSample : {0.9, 1.0, 1.1}) {  // 0.9: the device takes samples fast
      SCOPED_TRACE(testing::Message() << "pieces of " << piece << ", clock " << clockPerSample);
      FollowedMixer followed;
      AudioMixer& mixer = followed.mixer;
      HandClock& clock = followed.clock;
      const SoundTime start = clock.now;
      const AudioMixer::VoiceId voice = mixer.Play(Clip(clip), 100);
      Samples heard;
      // Bounded, so that a voice that is never forgotten fails rather than hangs.
      for (std::size_t pieces = 0; mixer.Position(voice) && pieces <= 2 * clip.size() / piece + 2; ++pieces) {
        EXPECT_EQ(mixer.IsPlaying(voice), clock.now < start + length);
        EXPECT_EQ(mixer.Position(voice), std::min(heard.size(), clip.size()));
        Samples next = Mixed(mixer, piece);
        heard.insert(heard.end(), next.begin(), next.end());
        clock.now = start + platform::qt::DurationOf(std::llround(heard.size() * clockPerSample));
      }
      ASSERT_GE(heard.size(), clip.size());
      // Forgotten at the latest by the piece after the one where both happened.
      EXPECT_LT(heard.size(), clip.size() / std::min(clockPerSample, 1.0) + 2 * piece);
      EXPECT_EQ(Samples(heard.begin(), heard.begin() + clip.size()), clip);
      EXPECT_EQ(Samples(heard.begin() + clip.size(), heard.end()), Samples(heard.size() - clip.size(), 0));
      EXPECT_FALSE(mixer.IsPlaying(voice));
    }
  }
}

// With no device to follow, a voice moves on with the clock alone; a device that opens late
// takes it up from about where the clock has got to.
TEST(AudioMixerTest, WithNoDeviceAVoiceMovesOnWithTheClock) {
  HandClock clock;
  AudioMixer mixer(clock.Clock());
  const AudioMixer::VoiceId voice = mixer.Play(Clip(Samples(1000, 7)), 100);
  clock.now += platform::qt::DurationOf(400);
  EXPECT_EQ(mixer.Position(voice), 400u);
  EXPECT_TRUE(mixer.IsPlaying(voice));
  clock.now += platform::qt::DurationOf(600);
  EXPECT_EQ(mixer.Position(voice), std::nullopt);
  EXPECT_FALSE(mixer.IsPlaying(voice));
  EXPECT_EQ(mixer.VoiceCount(), 0u);

  const AudioMixer::VoiceId late = mixer.Play(Clip(Samples(1000, 7)), 100);
  clock.now += platform::qt::DurationOf(500);
  mixer.FollowDevice(platform::qt::DurationOf(500) - platform::qt::DurationOf(400));
  EXPECT_EQ(mixer.Position(late), 400u);
  EXPECT_EQ(Mixed(mixer, 600), Samples(600, 7));
}

// The limiter's gain carries from one piece to the next, so the stream does not depend on the
// sizes of the pieces a device asks for.
TEST(AudioMixerTest, TheLimiterGivesTheSameStreamWhateverThePieces) {
  Samples wave(5000);
  for (std::size_t i = 0; i < wave.size(); ++i)
    wave[i] = static_cast<std::int16_t>(30000 * std::sin(static_cast<double>(i) * 0.05));
  const auto mixedInPieces = [&wave](std::size_t piece) {
    FollowedMixer followed;
    AudioMixer& mixer = followed.mixer;
    mixer.Play(Clip(wave), 100);
    mixer.Play(Clip(wave), 70);
    Samples stream;
    while (stream.size() < 2 * wave.size()) {
      Samples next = Mixed(mixer, piece);
      stream.insert(stream.end(), next.begin(), next.end());
    }
    stream.resize(2 * wave.size());
    return stream;
  };
  const Samples whole = mixedInPieces(2 * wave.size());
  for (std::size_t piece : {1u, 7u, 253u, 1014u}) EXPECT_EQ(mixedInPieces(piece), whole) << piece;
}

TEST(AudioMixerTest, StopAndVolumeChangeTheirOwnVoiceAtOnceAndNoOther) {
  FollowedMixer followed;
  AudioMixer& mixer = followed.mixer;
  const AudioMixer::VoiceId loud = mixer.Play(Clip(Samples(10, 1000)), 100);
  const AudioMixer::VoiceId soft = mixer.Play(Clip(Samples(10, 100)), 100);
  EXPECT_EQ(Mixed(mixer, 2), Samples(2, 1100));
  mixer.SetVolume(loud, 20);
  EXPECT_EQ(Mixed(mixer, 2), Samples(2, 300));
  mixer.Stop(soft);
  EXPECT_FALSE(mixer.IsPlaying(soft));
  EXPECT_TRUE(mixer.IsPlaying(loud));
  EXPECT_EQ(Mixed(mixer, 2), Samples(2, 200));
  // A voice id is never given twice, so stopping one that ended stops nothing new.
  const AudioMixer::VoiceId next = mixer.Play(Clip(Samples(10, 5)), 100);
  EXPECT_NE(next, soft);
  mixer.Stop(soft);
  EXPECT_TRUE(mixer.IsPlaying(next));
  mixer.StopAll();
  EXPECT_FALSE(mixer.IsPlaying(loud));
  EXPECT_EQ(Mixed(mixer, 2), Samples(2, 0));
}

TEST(AudioMixerTest, NothingToPlayNeverPlays) {
  AudioMixer mixer;
  EXPECT_FALSE(mixer.IsPlaying(mixer.Play(nullptr, 100)));
  EXPECT_FALSE(mixer.IsPlaying(mixer.Play(Clip({}), 100)));
  EXPECT_FALSE(mixer.IsPlaying(0));
}

// Where ALSA finds no device, the output takes the samples at the device's pace all the same,
// so a sound ends and a wait for it ends.
TEST(AudioOutputQtTest, WithoutASoundDeviceSoundsStillEnd) {
  const char* silence = std::getenv("SIGHTWORDS_SOUND");
  const std::string asked = silence ? silence : "";
  unsetenv("SIGHTWORDS_SOUND");
  setenv("ALSA_CONFIG_PATH", "/nonexistent/alsa.conf", 1);
  {
    AudioMixer mixer;
    platform::qt::AudioOutput output(mixer);
    const AudioMixer::VoiceId voice = mixer.Play(Clip(Samples(2205, 1000)), 100);
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (mixer.IsPlaying(voice) && std::chrono::steady_clock::now() < patience)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(mixer.IsPlaying(voice));
  }
  unsetenv("ALSA_CONFIG_PATH");
  if (silence) setenv("SIGHTWORDS_SOUND", asked.c_str(), 1);
}

// ALSA's own file plug-in stands in for a sound card: what the output hands to the default
// device is written to a file, to be compared with what was played.
TEST(AudioOutputQtTest, SoundsReachTheSoundDeviceAsMixed) {
  Samples ramp(3000);
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(i * 10 - 15000);
  sound_tests::AlsaFileDevice device;
  {
    AudioMixer mixer;
    platform::qt::AudioOutput output(mixer);
    const AudioMixer::VoiceId holding = sound_tests::HoldDeviceOpen(mixer, device);
    mixer.Play(Clip(ramp), 50);
    mixer.Stop(holding);
    // A voice that a device follows is forgotten once it has ended and been mixed whole.
    EXPECT_TRUE(sound_tests::Eventually([&mixer] { return mixer.VoiceCount() == 0; }));
  }

  const Samples heard = device.Heard();
  Samples expected;
  for (std::int16_t sample : ramp) expected.push_back(static_cast<std::int16_t>(sample * 50 / 100));
  EXPECT_NE(std::search(heard.begin(), heard.end(), expected.begin(), expected.end()), heard.end())
      << heard.size() << " samples reached the device";
}

}  // namespace
