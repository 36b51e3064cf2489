#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "cardfaces/sight_word_table.h"
#include "platform/qt/sound/pcm_clip.h"
#include "platform/qt/speech/speech_synthesis.h"

namespace {

using platform::qt::SpeechSamples;

// Every text the game says: the words as the table gives them, then the game's phrases.
std::vector<std::string> SpokenTexts() {
  std::vector<std::string> texts;
  for (const SightWord& word : SightWordTable) texts.emplace_back(word.spokenText);
  for (const char* phrase : {"It's a match!", "easy", "hard"}) texts.emplace_back(phrase);
  return texts;
}

// Louder than any sample of the pauses the voice leaves between sounds.
constexpr int kAudible = 256;

int Peak(const SpeechSamples& speech) {
  int peak = 0;
  for (std::int16_t sample : speech.samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return peak;
}

double Seconds(const SpeechSamples& speech, std::size_t samples) {
  return static_cast<double>(samples) / speech.sampleRate;
}

double SecondsToFirstSound(const SpeechSamples& speech) {
  auto first = std::find_if(speech.samples.begin(), speech.samples.end(), [](std::int16_t sample) {
    return std::abs(static_cast<int>(sample)) > kAudible;
  });
  return Seconds(speech, static_cast<std::size_t>(first - speech.samples.begin()));
}

TEST(QtSpeechTest, EverySpokenTextIsAudibleSpeechOfAPlausibleLength) {
  for (const std::string& text : SpokenTexts()) {
    SCOPED_TRACE(text);
    SpeechSamples speech = platform::qt::SynthesiseSpeech(text);
    ASSERT_GT(speech.sampleRate, 0);
    const double seconds = Seconds(speech, speech.samples.size());
    EXPECT_GT(seconds, 0.15);
    EXPECT_LT(seconds, 2.0);
    EXPECT_GT(Peak(speech), 16 * kAudible);
  }
}

// The voice opens every utterance with a pause of 0.15 to 0.25 s; heard after a card turns,
// it would make the word lag behind the card's face. A first "k" or "t" is silent for a
// while of its own: its closure.
TEST(QtSpeechTest, EverySpokenTextStartsWithItsFirstSound) {
  for (const std::string& text : SpokenTexts()) {
    SCOPED_TRACE(text);
    SpeechSamples speech = platform::qt::SynthesiseSpeech(text);
    ASSERT_GT(speech.sampleRate, 0);
    EXPECT_LT(SecondsToFirstSound(speech), 0.12);
  }
}

// Half a second of a tone at the given rate.
std::vector<std::int16_t> HalfASecondOfTone(int rate) {
  std::vector<std::int16_t> tone;
  for (int i = 0; i < rate / 2; ++i) tone.push_back(static_cast<std::int16_t>(8000 * std::sin(i * 0.1)));
  return tone;
}

TEST(QtSpeechTest, SpeechLastsAsLongOnTheMixerAsTheVoiceSaidIt) {
  for (int rate : {8000, 16000, 22050, 44100, 48000}) {
    SCOPED_TRACE(rate);
    const std::vector<std::int16_t> mixed = platform::qt::ToMixerRate(HalfASecondOfTone(rate), rate);
    EXPECT_NEAR(static_cast<double>(mixed.size()) / platform::qt::kMixerRate, 0.5, 0.001);
    const int peak = std::abs(*std::max_element(mixed.begin(), mixed.end(), [](auto a, auto b) {
      return std::abs(static_cast<int>(a)) < std::abs(static_cast<int>(b));
    }));
    EXPECT_NEAR(peak, 8000, 400);
  }
}

}  // namespace
