#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <vector>

#include "platform/qt/audio_device.h"
#include "platform/qt/speech_synthesis.h"

namespace platform::qt {

// Synthesised speech made ready for the mixer: converted to the device's format and held
// for as long as the chunk plays.
class SpeechChunk {
 public:
  // nullptr when there is nothing to play.
  static std::unique_ptr<SpeechChunk> From(const SpeechSamples& speech, const AudioDevice::Format& device);
  ~SpeechChunk();
  SpeechChunk(const SpeechChunk&) = delete;
  SpeechChunk& operator=(const SpeechChunk&) = delete;

  Mix_Chunk* Chunk() const { return chunk_; }

 private:
  explicit SpeechChunk(std::vector<Uint8> pcm);

  std::vector<Uint8> pcm_;
  Mix_Chunk* chunk_ = nullptr;
};

}  // namespace platform::qt
