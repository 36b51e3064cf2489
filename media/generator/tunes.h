#pragma once

#include "synth.h"

// The two background tracks, each under a minute and ending on a ringing chord so the game can
// start them again.
Samples WesternSwingTune();
Samples StraightCountryTune();
