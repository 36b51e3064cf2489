#include "platform/qt/speech_synthesis.h"

#include <espeak-ng/speak_lib.h>

namespace platform::qt {

namespace {

constexpr int kWordsPerMinute = 150;

int CollectSamples(short* samples, int count, espeak_EVENT* events) {
  auto* into = static_cast<std::vector<std::int16_t>*>(events ? events->user_data : nullptr);
  if (into && samples && count > 0) into->insert(into->end(), samples, samples + count);
  return 0;  // go on synthesising
}

// The engine's sample rate, or 0 when it cannot run.
int StartEngine() {
  static const int sampleRate = [] {
    int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (rate <= 0) return 0;
    espeak_SetSynthCallback(CollectSamples);
    if (espeak_SetVoiceByName("en") != EE_OK) return 0;
    espeak_SetParameter(espeakRATE, kWordsPerMinute, 0);
    return rate;
  }();
  return sampleRate;
}

}  // namespace

SpeechSamples SynthesiseSpeech(const std::string& text) {
  SpeechSamples speech;
  speech.sampleRate = StartEngine();
  if (speech.sampleRate == 0 || text.empty()) return speech;
  espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
               &speech.samples);
  espeak_Synchronize();
  return speech;
}

}  // namespace platform::qt
