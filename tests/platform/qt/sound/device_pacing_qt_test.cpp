#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "platform/qt/sound/audio_mixer.h"
#include "platform/qt/sound/output/audio_output.h"
#include "platform/qt/sound/pcm_clip.h"
#include "support/eventually.h"
#include "support/simulated_sound_card.h"

// The output on simulated sound cards: minutes of play in a moment, every figure on the
// simulated clock.

namespace {

using platform::qt::AudioMixer;
using platform::qt::AudioOutput;
using platform::qt::DurationOf;
using platform::qt::PcmClip;
using platform::qt::SoundDuration;
using platform::qt::SoundTime;
using simulated_sound::CardShape;
using simulated_sound::Ones;
using simulated_sound::SimulatedClock;
using simulated_sound::SimulatedSoundCard;
using sound_tests::Eventually;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;

std::int64_t SamplesOf(SoundDuration length) { return platform::qt::SamplesIn(length); }

// A card, a mixer on its clock and an output playing it.
class SimulatedPlay {
 public:
  explicit SimulatedPlay(CardShape shape)
      : card(std::make_shared<SimulatedSoundCard>(clock, shape)),
        mixer(clock.Clock()),
        output(std::make_unique<AudioOutput>(mixer, card->Opener())) {}
  ~SimulatedPlay() { output.reset(); }

  SoundTime Start() const { return start_; }
  // Until the clock has passed `at` and the stream is closed again.
  bool PlayedUntilClosed(SoundTime at) {
    return Eventually([&] { return clock.Now() >= at && !card->Open(); });
  }

  SimulatedClock clock;
  std::shared_ptr<SimulatedSoundCard> card;
  AudioMixer mixer;
  std::unique_ptr<AudioOutput> output;

 private:
  SoundTime start_ = clock.Now();
};

struct CardCase {
  const char* name;
  CardShape shape;
  bool starved;  // the machine once too busy to feed it
};

void PrintTo(const CardCase& c, std::ostream* out) { *out << c.name; }

class CardPacingTest : public ::testing::TestWithParam<CardCase> {};

// Ten minutes of one long sound with a word every 4.2 s over it: whatever the card's clock,
// every sample is heard once, on one stream that never underruns (but where the machine
// starved it once, and it started again), and the game sees each sound end at its start
// plus its length.
TEST_P(CardPacingTest, EverySampleIsHeardOnceOnOneStream) {
  SimulatedPlay play(GetParam().shape);
  const SoundDuration length = minutes(10);
  const SoundDuration word = milliseconds(500);
  const SoundTime start = play.Start();
  // Set on this thread while the output's thread may already be watching it.
  std::atomic<AudioMixer::VoiceId> music = 0;
  std::optional<SoundTime> musicEnded;
  play.card->OnEveryStep([&] {
    if (music && !musicEnded && !play.mixer.IsPlaying(music)) musicEnded = play.clock.Now();
  });
  int words = 0;
  for (SoundTime at = start + seconds(1); at + word < start + length; at += milliseconds(4200), ++words)
    play.card->At(at, [&] { play.mixer.Play(Ones(word), 100); });
  if (GetParam().starved) play.card->At(start + minutes(3), [&] { play.card->Starve(); });
  music = play.mixer.Play(Ones(length), 100);

  ASSERT_TRUE(play.PlayedUntilClosed(start + length));
  EXPECT_EQ(play.card->SumPlayed(), SamplesOf(length) + words * SamplesOf(word));
  EXPECT_EQ(play.card->Opens(), 1);
  EXPECT_EQ(play.card->Underruns(), GetParam().starved ? 1 : 0);
  ASSERT_TRUE(musicEnded.has_value());
  EXPECT_GE(*musicEnded, start + length);
  EXPECT_LT(*musicEnded, start + length + milliseconds(15)) << "a period of the card at most";
}

CardShape Shape(double speed) {
  CardShape shape;
  shape.speed = speed;
  return shape;
}

CardShape StartsOnlyWhenFull(double speed) {
  CardShape shape = Shape(speed);
  shape.startThreshold = shape.buffer;
  return shape;
}

CardShape OddPieces() {
  CardShape shape = StartsOnlyWhenFull(1.003);
  shape.largestWrite = 97;
  return shape;
}

CardShape Refusing() {
  CardShape shape = StartsOnlyWhenFull(0.997);
  shape.refuseEvery = 3;
  return shape;
}

INSTANTIATE_TEST_SUITE_P(Cards, CardPacingTest,
                         ::testing::Values(CardCase{"Exact", Shape(1.0), false},
                                           CardCase{"HalfAPercentFast", Shape(1.005), false},
                                           CardCase{"HalfAPercentSlow", Shape(0.995), false},
                                           CardCase{"FastStarvedOnce", StartsOnlyWhenFull(1.005), true},
                                           CardCase{"SlowStarvedOnce", StartsOnlyWhenFull(0.995), true},
                                           CardCase{"TakesOddPieces", OddPieces(), true},
                                           CardCase{"RefusesEveryThirdWrite", Refusing(), true}),
                         [](const auto& info) { return std::string(info.param.name); });

// On a stream already open, a sound reaches the card within a period of its click and is
// heard within the card's buffer after that.
TEST(DevicePacingTest, ASoundFollowsItsClick) {
  SimulatedPlay play(StartsOnlyWhenFull(1.0));
  const SoundTime click = play.Start() + milliseconds(1507);
  play.card->At(click, [&] { play.mixer.Play(Ones(milliseconds(200)), 100); });
  play.mixer.Play(std::make_shared<const PcmClip>(std::vector<std::int16_t>(22050, 0)), 100);

  ASSERT_TRUE(play.PlayedUntilClosed(click));
  ASSERT_TRUE(play.card->FirstSoundWritten().has_value());
  ASSERT_TRUE(play.card->FirstSoundPlayed().has_value());
  EXPECT_LE(*play.card->FirstSoundWritten() - click, DurationOf(253));
  EXPECT_LE(*play.card->FirstSoundPlayed() - click, milliseconds(50) + DurationOf(253));
  EXPECT_EQ(play.card->SumPlayed(), SamplesOf(milliseconds(200)));
}

// A sound played long after the last one (its stream closed meanwhile, the clock far on) is
// heard whole and lasts its length for the game.
TEST(DevicePacingTest, ASoundAfterALongPauseLastsItsLength) {
  SimulatedPlay play(StartsOnlyWhenFull(1.002));
  play.mixer.Play(Ones(seconds(1)), 100);
  ASSERT_TRUE(play.PlayedUntilClosed(play.Start() + seconds(1)));
  play.clock.Advance(minutes(20));

  const SoundTime again = play.clock.Now();
  const AudioMixer::VoiceId voice = play.mixer.Play(Ones(seconds(2)), 100);
  std::optional<SoundTime> ended;
  play.card->OnEveryStep([&] {
    if (!ended && !play.mixer.IsPlaying(voice)) ended = play.clock.Now();
  });
  ASSERT_TRUE(play.PlayedUntilClosed(again + seconds(2)));
  EXPECT_EQ(play.card->SumPlayed(), SamplesOf(seconds(1)) + SamplesOf(seconds(2)));
  EXPECT_EQ(play.card->Opens(), 2);
  ASSERT_TRUE(ended.has_value());
  EXPECT_GE(*ended - again, seconds(2));
  EXPECT_LT(*ended - again, seconds(2) + milliseconds(15));
}

// Nothing wakes the output while nothing plays; while a stream is open it waits on the card
// about once a period.
TEST(DevicePacingTest, TheOutputWaitsOnTheCardOnceAPeriod) {
  SimulatedPlay play(Shape(1.0));
  play.mixer.Play(Ones(seconds(10)), 100);
  ASSERT_TRUE(play.PlayedUntilClosed(play.Start() + seconds(10)));
  // Ten seconds of sound, three of silence before the close.
  const double periods = 13.0 * platform::qt::kMixerRate / 253;
  EXPECT_LT(play.card->Waits(), periods * 1.1);
  EXPECT_GT(play.card->Waits(), periods * 0.9);
}

}  // namespace
