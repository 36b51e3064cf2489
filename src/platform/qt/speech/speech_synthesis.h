#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::qt {

// An utterance as flite's "slt" voice says it: mono signed 16-bit samples.
struct SpeechSamples {
  std::vector<std::int16_t> samples;
  int sampleRate = 0;
};

// Synthesises a text in-process; the voice is set up on the first call. The samples start
// just before the first sound of the text, not with the pause the voice puts before it, so
// that a word is heard as soon as it plays. No samples when the voice cannot make any.
SpeechSamples SynthesiseSpeech(const std::string& text);

}  // namespace platform::qt
