#pragma once

#include "synth.h"

// The title window's opening riff: a twangy baritone guitar run in E that lands on a ringing,
// trembling chord, with a slap of echo. About five seconds.
Samples OpeningRiff();
