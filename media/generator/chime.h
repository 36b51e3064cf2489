#pragma once

#include "synth.h"

// A bright rising chime of four bells, about a second long: the game's "well done" and "here we go".
Samples SuccessChime();
