#include "assets/assets.h"
#include "game/wMain.h"
#include "platform/errors.h"
#include "shell/globals.h"
#include "windows/wPreferences.h"

// Both game tracks stop whatever the new value; the game window, when there is one, then
// starts the track of its level again by itself if told to. The title window's riff is
// left alone, and no game window is made when none is open.
void wPreferences::cbBackgroundMusic_Action() {
  bSomethingChanged = true;
  bool value = cbBackgroundMusic().Value();
  platform::Use(sndWesternSwing22058mono(), "sndWesternSwing22058mono").Stop();
  platform::Use(sndStraightCountry22058mono(), "sndStraightCountry22058mono").Stop();
  mGlobals.bBackgroundSoundOn = value;
  if (mGlobals.bMainIsOpen) wMain::Get().bRestartMusic = value;
}

// Takes effect the next time a sound effect would play; nothing playing is stopped.
void wPreferences::cbSounds_Action() {
  bSomethingChanged = true;
  mGlobals.bSoundOn = cbSounds().Value();
}
