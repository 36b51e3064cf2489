#pragma once

#include <cstdint>
#include <vector>

#include "synth.h"

// The band: every voice is a short function of pitch (MIDI note) and length.

// A plucked string (Karplus-Strong). brightness 0..1 shapes the pick; ringSeconds is how long the
// note takes to die away by 60 dB.
Samples Pluck(double note, double seconds, double brightness, double ringSeconds, std::uint32_t seed);

// Several strings plucked one after another, low to high, as a pick sweeps across them.
Samples Strum(const std::vector<int>& notes, double seconds, double sweepSeconds, double brightness,
              double ringSeconds, std::uint32_t seed);

// A bowed fiddle note with a little vibrato that grows as the note is held.
Samples Fiddle(double note, double seconds);

// Brushes on a snare: a short hiss.
Samples Brush(double seconds, std::uint32_t seed);

// A soft low thump, the bass drum under a band.
Samples Thump();

// A struck bell: a few inharmonic partials that fade at their own speeds.
Samples Bell(double frequency, double seconds);
