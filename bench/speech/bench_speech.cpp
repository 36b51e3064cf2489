// Synthesises every text the game speaks with the game's own synthesis code, writes each as
// a WAV file for a speech recognizer, and prints how long synthesis and the first sample
// take. Run by bench/speech/run, which adds what the recognizer understood.

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "cardfaces/sight_word_table.h"
#include "first_sample.h"
#include "platform/qt/sound/process_mixer.h"
#include "platform/qt/speech/speech_synthesis.h"
#include "wav_file.h"

namespace {

// The rate the recognizer's model was trained for.
constexpr int kRecognizerRate = 16000;

struct SpokenText {
  std::string fileName;
  std::string text;
};

// The hundred words under their index in the table, then the game's phrases.
std::vector<SpokenText> SpokenTexts() {
  std::vector<SpokenText> texts;
  for (const SightWord& word : SightWordTable) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.wav", word.index);
    texts.push_back({name, std::string(word.spokenText)});
  }
  texts.push_back({"match.wav", "It's a match!"});  // right after the words: main() counts on it
  texts.push_back({"easy.wav", "easy"});
  texts.push_back({"hard.wav", "hard"});
  return texts;
}

struct Spread {
  double median;
  double max;
};

Spread SpreadOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return {values[(values.size() - 1) / 2], values.back()};
}

double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Row(const char* what, const std::string& result) {
  std::printf("| %-58s | %-22s |\n", what, result.c_str());
}

std::string Ms(double ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f ms", ms);
  return text;
}

std::string Ms(Spread spread) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f ms (max %.1f)", spread.median, spread.max);
  return text;
}

// What synthesis of each text took and gave.
struct Synthesis {
  std::vector<double> ms;
  std::vector<double> msToFirstSound;  // from the speech's first sample
};

// Louder than any sample of the pauses the voice leaves between sounds.
constexpr int kAudible = 256;

double MsToFirstSound(const platform::qt::SpeechSamples& speech) {
  auto first = std::find_if(speech.samples.begin(), speech.samples.end(),
                            [](std::int16_t sample) { return std::abs(sample) > kAudible; });
  return 1000.0 * static_cast<double>(first - speech.samples.begin()) / speech.sampleRate;
}

// Synthesises and writes every text, with a list of file names and texts beside them;
// nothing when a file could not be made.
Synthesis WriteEveryText(const std::string& folder, const std::vector<SpokenText>& texts) {
  Synthesis made;
  std::ofstream list(folder + "/texts.tsv");
  for (const SpokenText& spoken : texts) {
    const auto start = std::chrono::steady_clock::now();
    platform::qt::SpeechSamples speech = platform::qt::SynthesiseSpeech(spoken.text);
    made.ms.push_back(MsSince(start));
    if (speech.sampleRate != kRecognizerRate) {
      std::fprintf(stderr, "bench_speech: \"%s\" came at %d Hz, not %d Hz\n", spoken.text.c_str(),
                   speech.sampleRate, kRecognizerRate);
      return {};
    }
    made.msToFirstSound.push_back(MsToFirstSound(speech));
    if (!WriteWav(folder + "/" + spoken.fileName, speech)) {
      std::fprintf(stderr, "bench_speech: cannot write %s/%s\n", folder.c_str(), spoken.fileName.c_str());
      return {};
    }
    list << spoken.fileName << '\t' << spoken.text << '\n';
  }
  return list.flush() ? made : Synthesis{};
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_speech FOLDER\n");
    return EXIT_FAILURE;
  }
  QCoreApplication application(argc, argv);
  const std::vector<SpokenText> texts = SpokenTexts();

  // The run's first word loads flite and sets the voice up: the delay a player meets once.
  const FirstSampleDelay firstWord =
      MeasureFirstSampleDelay(texts.front().text, std::chrono::milliseconds(0));
  if (firstWord.mixedMs < 0) {
    std::fprintf(stderr, "bench_speech: the mixer never took the first word\n");
    return EXIT_FAILURE;
  }

  const Synthesis synthesis = WriteEveryText(argv[1], texts);
  if (synthesis.ms.empty()) return EXIT_FAILURE;
  const std::vector<double>& synthesisMs = synthesis.ms;
  std::vector<double> wordsMs(synthesisMs.begin(), synthesisMs.begin() + SightWordTable.size());

  std::vector<double> onChannelMs;
  std::vector<double> mixedMs;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    FirstSampleDelay delay = MeasureFirstSampleDelay(texts[i].text, std::chrono::milliseconds(i * 7 % 50));
    onChannelMs.push_back(delay.onChannelMs);
    if (delay.mixedMs >= 0) mixedMs.push_back(delay.mixedMs);
  }
  FirstSampleDelay match = MeasureFirstSampleDelay("It's a match!", std::chrono::milliseconds(0));

  Row("call to speech on the mixer, first word (flite loaded)", Ms(firstWord.onChannelMs));
  Row("call to first samples mixed, first word (flite loaded)", Ms(firstWord.mixedMs));
  Row("synthesis of a word, every word", Ms(SpreadOf(wordsMs)));
  Row("synthesis of \"It's a match!\"", Ms(synthesisMs[SightWordTable.size()]));
  Row("silence before the first sound of the speech, every text", Ms(SpreadOf(synthesis.msToFirstSound)));
  Row("call to speech on the mixer, every text", Ms(SpreadOf(onChannelMs)));
  Row("call to speech on the mixer, \"It's a match!\"", Ms(match.onChannelMs));
  if (mixedMs.size() != texts.size()) {
    std::fprintf(stderr, "bench_speech: the mixer never took some speech\n");
    return EXIT_FAILURE;
  }
  Row("call to first samples mixed for the device, every text", Ms(SpreadOf(mixedMs)));
  platform::qt::ProcessMixer::Close();
  return EXIT_SUCCESS;
}
