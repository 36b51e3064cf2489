#pragma once

#include <string>

// What each measurement of the platform benchmark found.
struct SoundWait {
  double wallSeconds;
  double processCpuSeconds;
  double hookThreadCpuSeconds;
};
struct BusyLoop {
  int calls;
  double wallSeconds;
};
struct CardTurn {
  int redraws;
  int visibleRedraws;  // half-way the card is zero wide: that step shows nothing
  int framesPainted;
  double wallSeconds;
};

// Plays the chime and calls the background-task hook until it has ended.
SoundWait MeasureSoundWait();
// Calls the hook in a tight loop with nothing pending; right after whatever called it
// last (as dealing follows the wait for the chime), or after a pause.
BusyLoop MeasureBusyLoop(int calls, bool afterPause = true);
// Turns a 128 x 128 card as the game does: each step resized, redrawn at once, then the hook.
CardTurn MeasureCardTurn(int steps);
