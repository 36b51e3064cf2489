#pragma once

// The small text file that keeps the two sound switches between runs: two lines, the music
// switch first. Start-up reads it; the Preferences window writes it.
inline constexpr const char* kPreferencesFileName = "QVSWGPreferences1x";
inline constexpr const char* kBackgroundMusicOn = "backgroundmusic:on";
inline constexpr const char* kBackgroundMusicOff = "backgroundmusic:off";
inline constexpr const char* kSoundOn = "sound:on";
inline constexpr const char* kSoundOff = "sound:off";
