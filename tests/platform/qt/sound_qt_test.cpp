#include <gtest/gtest.h>

#include <QByteArray>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/backend.h"
#include "platform/qt/sound/process_mixer.h"
#include "platform/qt/sound/qt_sound.h"
#include "platform/qt/sound/wav_bytes.h"
#include "platform/qt/speech/speech_queue.h"
#include "platform/qt/speech/speech_synthesis.h"
#include "platform/system.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs the background tasks until the condition holds, for at most the given time: the
// hook sleeps only in waits for a sound, so a count of calls would say nothing of the time.
template <class Condition>
bool PumpUntil(Condition condition, std::chrono::seconds patience = std::chrono::seconds(10)) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!condition() && std::chrono::steady_clock::now() < deadline) platform::DoBackgroundTasks();
  return condition();
}

// A mono 16-bit tone of the given length, as a WAV file.
QByteArray ToneWav(int milliseconds) {
  constexpr int kRate = 22050;
  std::vector<std::int16_t> tone(kRate * milliseconds / 1000);
  for (std::size_t i = 0; i < tone.size(); ++i)
    tone[i] = static_cast<std::int16_t>(8000 * std::sin(i * 0.06));
  return wav_bytes::Riff(wav_bytes::Chunk("fmt ", wav_bytes::Format(1, 1, kRate, 16)) +
                         wav_bytes::Chunk("data", wav_bytes::Sixteen(tone)));
}

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(QtSoundTest, SoundPlaysForAboutItsLengthThenStops) {
  platform::qt::QtSound sound(ToneWav(300));
  EXPECT_FALSE(sound.IsPlaying());
  auto start = Clock::now();
  sound.Play();
  EXPECT_TRUE(sound.IsPlaying());
  ASSERT_TRUE(PumpUntil([&] { return !sound.IsPlaying(); }));
  // Loose bounds: the dummy driver keeps real time, not exact time.
  EXPECT_GT(SecondsSince(start), 0.15);
  EXPECT_LT(SecondsSince(start), 5.0);
}

TEST(QtSoundTest, StopHaltsAndPlayAgainStartsOver) {
  platform::qt::QtSound sound(ToneWav(2000));
  platform::qt::QtSound other(ToneWav(2000));
  sound.Volume(40);
  sound.Play();
  other.Play();
  EXPECT_TRUE(sound.IsPlaying());
  EXPECT_TRUE(other.IsPlaying());  // sounds mix, each on a channel of its own
  const std::size_t voices = platform::qt::ProcessMixer::Get().VoiceCount();
  sound.Play();
  EXPECT_TRUE(sound.IsPlaying());
  EXPECT_EQ(platform::qt::ProcessMixer::Get().VoiceCount(), voices);  // started over, not twice
  sound.Stop();
  EXPECT_FALSE(sound.IsPlaying());
  EXPECT_TRUE(other.IsPlaying());
  other.Stop();
}

TEST(QtSoundTest, BrokenWavNeverPlays) {
  platform::qt::QtSound sound(QByteArray("not a wav file"));
  sound.Play();
  EXPECT_FALSE(sound.IsPlaying());
}

TEST(QtSpeechTest, SpeechOfAPhraseLastsAPlausibleTime) {
  auto speech = platform::qt::SynthesiseSpeech("It's a match!");
  ASSERT_GT(speech.sampleRate, 0);
  double seconds = static_cast<double>(speech.samples.size()) / speech.sampleRate;
  EXPECT_GT(seconds, 0.4);
  EXPECT_LT(seconds, 1.5);
}

TEST(QtSpeechTest, TextsWaitTheirTurnUnlessSpeechIsInterrupted) {
  platform::qt::SpeechQueue speech;
  speech.Speak("easy", false);
  speech.Speak("hard", false);
  EXPECT_TRUE(speech.Busy());
  EXPECT_EQ(speech.Waiting(), 1u);
  speech.Speak("It's a match!", true);
  EXPECT_EQ(speech.Waiting(), 0u);
  EXPECT_TRUE(PumpUntil([&] { return !speech.Busy(); }));
}

TEST(QtSpeechTest, QueuedSpeechIsSpokenToTheEnd) {
  platform::qt::SpeechQueue speech;
  speech.Speak("one", false);
  speech.Speak("two", false);
  ASSERT_TRUE(PumpUntil([&] { return speech.Waiting() == 0; }));
  EXPECT_TRUE(speech.Busy());  // the second is being said
  EXPECT_TRUE(PumpUntil([&] { return !speech.Busy(); }));
}

}  // namespace
