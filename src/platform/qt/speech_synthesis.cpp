#include "platform/qt/speech_synthesis.h"

#include <flite/flite.h>

#include <algorithm>
#include <cstring>

#include "platform/qt/speech_respellings.h"

// The voice's own header is not installed; this is its one entry point.
extern "C" cst_voice* register_cmu_us_slt(const char* voxdir);

namespace platform::qt {

namespace {

// Kept of the voice's opening pause, so that a soft first sound keeps its onset.
constexpr double kLeadInSeconds = 0.02;

// Set up on the first word rather than at start-up; it takes well under a millisecond.
cst_voice* Voice() {
  static cst_voice* const voice = [] {
    flite_init();
    return register_cmu_us_slt(nullptr);
  }();
  return voice;
}

// Where the utterance's first sound begins, less the lead-in: the voice starts every
// utterance with a pause of about 0.2 s.
int FirstSoundSample(cst_utterance* utterance, const cst_wave* wave) {
  const cst_item* first = relation_head(utt_relation(utterance, "Segment"));
  if (!first || std::strcmp(item_feat_string(first, "name"), "pau") != 0) return 0;
  double start = item_feat_float(first, "end") - kLeadInSeconds;
  return std::clamp(static_cast<int>(start * wave->sample_rate), 0, wave->num_samples);
}

}  // namespace

SpeechSamples SynthesiseSpeech(const std::string& text) {
  SpeechSamples speech;
  cst_voice* voice = Voice();
  if (!voice || text.empty()) return speech;
  cst_utterance* utterance = flite_synth_text(RespeltForVoice(text).c_str(), voice);
  if (!utterance) return speech;
  const cst_wave* wave = utt_wave(utterance);
  if (wave && wave->num_channels == 1 && wave->num_samples > 0) {
    speech.sampleRate = wave->sample_rate;
    speech.samples.assign(wave->samples + FirstSoundSample(utterance, wave),
                          wave->samples + wave->num_samples);
  }
  delete_utterance(utterance);
  return speech;
}

}  // namespace platform::qt
