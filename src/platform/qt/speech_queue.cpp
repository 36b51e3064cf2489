/*
 * Plays queued texts one after the other on the speech channel: Speak appends a text and starts it
 * if nothing plays, and a 10 ms timer on the event loop starts the next once the mixer has
 * finished, stopping when nothing is left.
 */
#include "platform/qt/speech_queue.h"

#include "platform/qt/error_relay.h"

namespace platform::qt {

namespace {
constexpr int kPollMs = 10;
}

SpeechQueue::SpeechQueue() {
  poll_.setInterval(kPollMs);
  QObject::connect(&poll_, &QTimer::timeout, [this] { RunGuarded([this] { Poll(); }); });
}

SpeechQueue::~SpeechQueue() {
  if (Playing()) Mix_HaltChannel(AudioDevice::kSpeechChannel);
}

void SpeechQueue::Speak(const std::string& text, bool interrupt) {
  if (!AudioDevice::Open()) return;
  if (interrupt) {
    waiting_.clear();
    if (Playing()) Mix_HaltChannel(AudioDevice::kSpeechChannel);
    current_.reset();
  }
  waiting_.push_back(text);
  if (!Playing()) StartNext();
  if (Busy()) poll_.start();
}

bool SpeechQueue::Busy() const { return Playing() || !waiting_.empty(); }

bool SpeechQueue::Playing() const {
  // The channel counts as playing only while it still holds the current chunk, so a chunk halted
  // or replaced on that channel reads as finished.
  return current_ && Mix_Playing(AudioDevice::kSpeechChannel) &&
         Mix_GetChunk(AudioDevice::kSpeechChannel) == current_->Chunk();
}

void SpeechQueue::StartNext() {
  current_.reset();
  auto device = AudioDevice::OutputFormat();
  // A text with no samples, or one the mixer refuses, is dropped and the next is tried; with no
  // device format the queue keeps its texts.
  while (device && !waiting_.empty()) {
    auto next = SpeechChunk::From(SynthesiseSpeech(waiting_.front()), *device);
    waiting_.pop_front();
    if (next && Mix_PlayChannel(AudioDevice::kSpeechChannel, next->Chunk(), 0) >= 0) {
      current_ = std::move(next);
      return;
    }
  }
}

void SpeechQueue::Poll() {
  if (Playing()) return;
  StartNext();
  if (!Busy()) poll_.stop();
}

}  // namespace platform::qt
