#pragma once

#include <cstdint>
#include <string>

// The program-wide state, alive for the whole run. Everything is empty, false or zero
// until the application's open event gives it its starting values.
struct GlobalState {
  std::string sSkill;                // "easy" or "hard"
  std::int32_t iScore = 0;           // score of the current game
  std::int32_t iGameboardSelected = 0;  // board of the last game
  bool bTileAnimation = false;       // cards turn with their animation
  bool bSoundOn = false;             // sound effects
  bool bBackgroundSoundOn = false;   // background music
  std::string sTheFont;              // the font the windows give their texts
  std::int32_t iTheFontSize = 0;     // the base size the windows add their offsets to
  bool bMainIsOpen = false;
  bool bSplashIsOpen = false;
  bool bAboutIsOpen = false;
  bool bHelpIsOpen = false;
  bool bPreferencesIsOpen = false;
};

inline GlobalState mGlobals;
