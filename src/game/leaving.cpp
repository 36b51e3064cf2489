/*
 * Handles leaving the game window: File New Game closes it and shows the splash window. Closing by
 * any route stops the four sounds, halts the end-game animation and marks the window closed in the
 * globals.
 */
#include "assets/assets.h"
#include "game/wMain.h"
#include "platform/errors.h"
#include "platform/sound.h"
#include "shell/globals.h"
#include "windows/wSplash.h"

void wMain::AddMenuHandlers() {
  AddMenuHandler("FileNewGame", [this] { return FileNewGame_Action(); });
}

void wMain::Event_EnableMenuItems() { FileNewGame().Enabled(true); }

bool wMain::FileNewGame_Action() {
  Close();
  wSplash::Get().Show();
  return false;
}

void wMain::Event_Close() {
  platform::Sound& hardTrack = platform::Use(sndStraightCountry22058mono(), "sndStraightCountry22058mono");
  if (hardTrack.IsPlaying()) {
    // Clearing bRestartMusic before the stop keeps tmrBackgroundMusic_Action from starting a track
    // again once it finds both tracks silent.
    bRestartMusic = false;
    hardTrack.Stop();
  }
  platform::Sound& easyTrack = platform::Use(sndWesternSwing22058mono(), "sndWesternSwing22058mono");
  if (easyTrack.IsPlaying()) {
    bRestartMusic = false;
    easyTrack.Stop();
  }
  platform::Sound& chime = platform::Use(sndRegSuccess(), "sndRegSuccess");
  if (chime.IsPlaying()) chime.Stop();
  platform::Sound& horse = platform::Use(sndHorse(), "sndHorse");
  if (horse.IsPlaying()) horse.Stop();
  tmrEndGame().Mode(platform::Timer::ModeOff);
  mGlobals.bMainIsOpen = false;
}
