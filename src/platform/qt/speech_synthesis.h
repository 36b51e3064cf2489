#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::qt {

// An utterance as espeak-ng's English voice says it: mono signed 16-bit samples.
struct SpeechSamples {
  std::vector<std::int16_t> samples;
  int sampleRate = 0;
};

// Synthesises a text in-process; the engine starts on the first call. No samples when the
// engine or its voice is missing.
SpeechSamples SynthesiseSpeech(const std::string& text);

}  // namespace platform::qt
