#include "platform/qt/speech/speech_synthesis.h"

#include <algorithm>
#include <cstring>

#include "platform/qt/speech/flite_library.h"
#include "platform/qt/speech/speech_respellings.h"

namespace platform::qt {

namespace {

// Kept of the voice's opening pause, so that a soft first sound keeps its onset.
constexpr double kLeadInSeconds = 0.02;

// Set up on the first word, like flite's loading; it takes well under a millisecond.
cst_voice* Voice(const FliteLibrary& flite) {
  static cst_voice* const voice = [&flite] {
    flite.init();
    return flite.registerSltVoice(nullptr);
  }();
  return voice;
}

// Where the utterance's first sound begins, less the lead-in: the voice starts every
// utterance with a pause of about 0.2 s.
int FirstSoundSample(const FliteLibrary& flite, cst_utterance* utterance, const cst_wave* wave) {
  const cst_item* first = flite.relationHead(flite.uttRelation(utterance, "Segment"));
  if (!first || std::strcmp(flite.itemFeatString(first, "name"), "pau") != 0) return 0;
  double start = flite.itemFeatFloat(first, "end") - kLeadInSeconds;
  return std::clamp(static_cast<int>(start * wave->sample_rate), 0, wave->num_samples);
}

}  // namespace

SpeechSamples SynthesiseSpeech(const std::string& text) {
  SpeechSamples speech;
  const FliteLibrary* flite = Flite();
  if (!flite || text.empty()) return speech;
  cst_voice* voice = Voice(*flite);
  if (!voice) return speech;
  cst_utterance* utterance = flite->synthText(RespeltForVoice(text).c_str(), voice);
  if (!utterance) return speech;
  const cst_wave* wave = flite->uttWave(utterance);
  if (wave && wave->num_channels == 1 && wave->num_samples > 0) {
    speech.sampleRate = wave->sample_rate;
    speech.samples.assign(wave->samples + FirstSoundSample(*flite, utterance, wave),
                          wave->samples + wave->num_samples);
  }
  flite->deleteUtterance(utterance);
  return speech;
}

}  // namespace platform::qt
