#pragma once

#include <QTimer>
#include <deque>
#include <memory>
#include <string>

#include "platform/qt/speech_chunk.h"

namespace platform::qt {

// Speech on the mixer channel kept for it, one utterance after the other. The next one is
// started from the event loop, never from the audio thread.
class SpeechQueue {
 public:
  SpeechQueue();
  ~SpeechQueue();

  // With interrupt, speech in progress and waiting stops first; else the text waits its
  // turn behind them.
  void Speak(const std::string& text, bool interrupt);
  // Something is being said or waits to be said.
  bool Busy() const;
  // Texts that wait behind the one being said.
  std::size_t Waiting() const { return waiting_.size(); }

 private:
  bool Playing() const;
  void StartNext();
  void Poll();

  std::deque<std::string> waiting_;
  std::unique_ptr<SpeechChunk> current_;
  QTimer poll_;
};

}  // namespace platform::qt
