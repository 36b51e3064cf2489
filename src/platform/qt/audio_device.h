#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <optional>

namespace platform::qt {

// The process's one SDL_mixer device, opened when a sound or speech first needs it, so
// that a run that plays nothing never pays for it. When the default driver finds no
// device, the dummy driver stands in: nothing is heard, but every sound still lasts its
// real length, so every wait for a sound ends.
class AudioDevice {
 public:
  struct Format {
    int frequency;
    Uint16 format;
    int channels;
  };
  // The mixer channel kept for speech; sounds play on the others.
  static constexpr int kSpeechChannel = 0;

  // True when a device, real or dummy, is open.
  static bool Open();
  static std::optional<Format> OutputFormat();
  // Plays the chunk once on a free channel, never the speech channel; the channel, or -1.
  static int PlayOnFreeChannel(Mix_Chunk* chunk);
  static void Close();

 private:
  static bool TryOpen();
};

}  // namespace platform::qt
