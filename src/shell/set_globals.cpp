#include "shell/app.h"
#include "shell/globals.h"

// bPreferencesIsOpen is left alone: it keeps its empty value until that window opens.
void App::mSetGlobals() {
  mGlobals.bAboutIsOpen = false;
  mGlobals.bHelpIsOpen = false;
  mGlobals.bMainIsOpen = false;
  mGlobals.bSplashIsOpen = false;
  mGlobals.iScore = 0;
  mGlobals.sSkill = "easy";
  mGlobals.bTileAnimation = true;
  mGlobals.iGameboardSelected = 7;  // no board yet, so the first game may get any of the seven
  mReadPreferences();
}

void App::mSetFont() {
  mGlobals.sTheFont = "Geneva";
  mGlobals.iTheFontSize = 12;
}
