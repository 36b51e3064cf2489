#pragma once

#include <QTimer>
#include <deque>
#include <string>

#include "platform/qt/sound/audio_mixer.h"

namespace platform::qt {

// Speech on the process's mixer, one utterance after the other. The next one is started from
// the event loop, never from the audio thread.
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
  // The utterance being said, for a measurement to follow it on the mixer; 0 when none.
  AudioMixer::VoiceId Current() const { return current_; }

 private:
  bool Playing() const;
  void StartNext();
  void Poll();

  std::deque<std::string> waiting_;
  AudioMixer::VoiceId current_ = 0;
  QTimer poll_;
};

}  // namespace platform::qt
