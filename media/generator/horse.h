#pragma once

#include "synth.h"

// A horse's whinny, about a second and three quarters: a voice that leaps up, then trills down,
// ending in a fluttering snort.
Samples HorseWhinny();
