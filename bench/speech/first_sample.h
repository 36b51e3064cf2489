#pragma once

#include <chrono>
#include <string>

// How long a text spoken by the game's speech queue takes from the call to the mixer.
struct FirstSampleDelay {
  double onChannelMs;  // the call returned with the speech playing on the mixer
  double mixedMs;      // the mixer took the speech's first samples for the device
};

// Speaks the text on an idle queue and waits until its first samples are mixed; the first
// call starts the sound output. The mixer takes samples once per device period: the call is
// made this long after the previous one was mixed, so that calls do not all fall at the
// same point of the buffer's period.
FirstSampleDelay MeasureFirstSampleDelay(const std::string& text, std::chrono::milliseconds phase);
