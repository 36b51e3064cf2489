/*
 * Speaks queued texts one at a time on the process mixer. Each text is synthesised only when its
 * turn comes. A 10 ms timer on the event loop checks whether the current voice has ended and then
 * starts the next text. The timer runs only while something plays or waits.
 */
#include "platform/qt/speech/speech_queue.h"

#include "platform/qt/events/error_relay.h"
#include "platform/qt/sound/process_mixer.h"
#include "platform/qt/speech/speech_synthesis.h"

namespace platform::qt {

namespace {

constexpr int kPollMs = 10;
constexpr int kFullVolume = 100;

std::shared_ptr<const PcmClip> ClipOf(const SpeechSamples& speech) {
  std::vector<std::int16_t> samples = ToMixerRate(speech.samples, speech.sampleRate);
  if (samples.empty()) return nullptr;
  return std::make_shared<const PcmClip>(std::move(samples));
}

}  // namespace

SpeechQueue::SpeechQueue() {
  poll_.setInterval(kPollMs);
  QObject::connect(&poll_, &QTimer::timeout, [this] { RunGuarded([this] { Poll(); }); });
}

SpeechQueue::~SpeechQueue() {
  if (current_) ProcessMixer::Get().Stop(current_);
}

void SpeechQueue::Speak(const std::string& text, bool interrupt) {
  if (interrupt) {
    // Clearing before the push makes the new text the next one said.
    waiting_.clear();
    if (current_) ProcessMixer::Get().Stop(current_);
    current_ = 0;
  }
  waiting_.push_back(text);
  // While something plays, the text only waits; Poll starts it once the current voice ends.
  if (!Playing()) StartNext();
  // The timer is started only here and stopped only in Poll, once nothing plays or waits.
  if (Busy()) poll_.start();
}

bool SpeechQueue::Busy() const { return Playing() || !waiting_.empty(); }

bool SpeechQueue::Playing() const { return current_ && ProcessMixer::Get().IsPlaying(current_); }

// A text the voice cannot say is passed over, so the ones behind it still get their turn.
void SpeechQueue::StartNext() {
  // Reset first, so that a queue of texts the voice cannot say leaves no current utterance.
  current_ = 0;
  while (!waiting_.empty()) {
    std::shared_ptr<const PcmClip> next = ClipOf(SynthesiseSpeech(waiting_.front()));
    waiting_.pop_front();
    if (next) {
      current_ = ProcessMixer::Started().Play(std::move(next), kFullVolume);
      return;
    }
  }
}

void SpeechQueue::Poll() {
  if (Playing()) return;
  StartNext();
  // Stopping here keeps the timer from firing while the queue is idle; the next Speak starts it
  // again.
  if (!Busy()) poll_.stop();
}

}  // namespace platform::qt
