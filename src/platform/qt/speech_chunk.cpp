/*
 * Converts synthesised speech to the SDL audio device's format and wraps the result in an
 * SDL_mixer chunk. The chunk points into the chunk object's own buffer, so the object owns both
 * the samples and the chunk. Conversion failures yield no chunk.
 */
#include "platform/qt/speech_chunk.h"

#include <algorithm>
#include <cstring>

namespace platform::qt {

namespace {

// The samples in the device's format; empty when SDL cannot convert them.
std::vector<Uint8> ToDeviceFormat(const SpeechSamples& speech, const AudioDevice::Format& device) {
  SDL_AudioCVT cvt;
  int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, speech.sampleRate, device.format,
                                static_cast<Uint8>(device.channels), device.frequency);
  // SDL_BuildAudioCVT returns a negative value on error, 0 when no conversion is needed and 1 when
  // one is.
  if (built < 0) return {};
  const int bytes = static_cast<int>(speech.samples.size() * sizeof(std::int16_t));
  // SDL converts in place and may grow the data by up to len_mult, so the buffer is sized for
  // that; max(1, …) keeps it at least as large as the input.
  std::vector<Uint8> pcm(static_cast<std::size_t>(bytes) * std::max(1, cvt.len_mult));
  std::memcpy(pcm.data(), speech.samples.data(), bytes);
  if (built == 0) {
    pcm.resize(bytes);
    return pcm;
  }
  cvt.buf = pcm.data();
  cvt.len = bytes;
  if (SDL_ConvertAudio(&cvt) != 0) return {};
  // len_cvt is the length after conversion, which may be shorter than the allocated buffer.
  pcm.resize(cvt.len_cvt);
  return pcm;
}

}  // namespace

std::unique_ptr<SpeechChunk> SpeechChunk::From(const SpeechSamples& speech,
                                               const AudioDevice::Format& device) {
  if (speech.samples.empty()) return nullptr;
  std::vector<Uint8> pcm = ToDeviceFormat(speech, device);
  if (pcm.empty()) return nullptr;
  std::unique_ptr<SpeechChunk> made(new SpeechChunk(std::move(pcm)));
  // A null chunk means SDL_mixer did not accept the buffer.
  if (!made->chunk_) return nullptr;
  return made;
}

SpeechChunk::SpeechChunk(std::vector<Uint8> pcm) : pcm_(std::move(pcm)) {
  // The chunk points into pcm_, so pcm_ must not be resized while chunk_ lives. The destructor
  // frees chunk_ before pcm_ goes away.
  chunk_ = Mix_QuickLoad_RAW(pcm_.data(), static_cast<Uint32>(pcm_.size()));
}

SpeechChunk::~SpeechChunk() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

}  // namespace platform::qt
