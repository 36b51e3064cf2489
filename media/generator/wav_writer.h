#pragma once

#include <string>

#include "synth.h"

// Writes 16-bit PCM mono WAV at the synth's sample rate.
void WriteWav(const std::string& path, const Samples& samples);
