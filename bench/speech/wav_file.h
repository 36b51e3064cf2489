#pragma once

#include <string>

#include "platform/qt/speech/speech_synthesis.h"

// Writes the speech as a mono 16-bit WAV file; false when the file cannot be written.
bool WriteWav(const std::string& path, const platform::qt::SpeechSamples& speech);
