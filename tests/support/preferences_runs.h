#pragma once

#include "platform/sim/simulator.h"

// Opens Preferences, changes "Sounds" and closes the window again, which saves the file.
void ChangeSoundsInPreferences(platform::sim::Simulator& sim);

// What the start of the next run makes of the files: the windows closed, the run's media
// released, the switches forgotten and the application's open event raised again.
void StartNextRun();
