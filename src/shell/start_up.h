#pragma once

// The whole run of the program: start-up, the event loop, and the releases at its end.
// Returns the exit code. An error that escapes start-up or the loop goes to the platform's
// unhandled-error report once the windows are closed; then the releases still happen.
int RunProgram();

// Start-up without the event loop, so tests can drive it on the simulated platform:
// the steps below in order.
void StartUp();

// The steps of start-up, each callable alone.
void InitFileTypes();               // the program declares no document types
void NewAppInstance();              // the application object with its menu bar, registered
void ApplicationAddMenuHandlers();  // About, Help, Preferences
void MakeDefaultView();             // the title window, the first window of the run

// The releases at the end of a run: the media, the menu bar and the string globals.
void EndOfRun();
