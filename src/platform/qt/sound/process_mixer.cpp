#include "platform/qt/sound/process_mixer.h"

#include <memory>

#include "platform/qt/sound/output/audio_output.h"

namespace platform::qt {

namespace {

// Never destroyed: a sound held until the program's very end may still stop itself on it.
AudioMixer& TheMixer() {
  static auto* mixer = new AudioMixer;
  return *mixer;
}

std::unique_ptr<AudioOutput>& TheOutput() {
  static std::unique_ptr<AudioOutput> output;
  return output;
}

}  // namespace

AudioMixer& ProcessMixer::Started() {
  if (!TheOutput()) TheOutput() = std::make_unique<AudioOutput>(TheMixer());
  return TheMixer();
}

AudioMixer& ProcessMixer::Get() { return TheMixer(); }

// What was playing ends with the output, so that nothing waits for it.
void ProcessMixer::Close() {
  TheOutput().reset();
  TheMixer().StopAll();
}

}  // namespace platform::qt
