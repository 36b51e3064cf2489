#pragma once

#include "platform/qt/sound/audio_mixer.h"

namespace platform::qt {

// The process's one mixer. Its output starts when a sound or speech is first played, so
// that a run that plays nothing never pays for it.
class ProcessMixer {
 public:
  // To play on: starts the output if it is not running.
  static AudioMixer& Started();
  // To stop or ask about what plays: starts nothing.
  static AudioMixer& Get();
  // Stops the output; the next sound played starts it again.
  static void Close();
};

}  // namespace platform::qt
