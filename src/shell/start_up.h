#pragma once

// The whole run of the program: start-up, the event loop, and the releases at its end.
// Returns the exit code. An exception escaping start-up or the loop is reported on stderr,
// then the releases still happen.
int RunProgram();

// Start-up without the event loop, so tests can drive it on the simulated platform:
// file types, the application object, its menu handlers, its open event, the default window.
void StartUp();

// The releases at the end of a run: the media, the menu bar and the string globals.
void EndOfRun();
