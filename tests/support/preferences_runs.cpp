/*
 * Drives a preferences round trip: toggling Sounds in the Preferences window and closing it, then
 * a next run with the windows closed, the globals reset and the open event raised again.
 */
#include "support/preferences_runs.h"

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/window.h"
#include "shell/globals.h"
#include "shell/start_up.h"
#include "windows/wPreferences.h"

void ChangeSoundsInPreferences(platform::sim::Simulator& sim) {
  ASSERT_TRUE(sim.Choose("HelpPreferences"));
  ASSERT_TRUE(sim.Toggle(wPreferences::Get().cbSounds()));
  ASSERT_TRUE(sim.RequestClose(wPreferences::Get()));
  sim.Advance(0);
}

void StartNextRun() {
  platform::windows::CloseAll();
  EndOfRun();
  mGlobals = GlobalState{};
  NewAppInstance();
  platform::RaiseApplicationOpen();
}
