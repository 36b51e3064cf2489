#include "platform/cursor.h"
#include "platform/system.h"
#include "shell/globals.h"
#include "windows/wSplash.h"
#include "windows/wSplash_skill_look.h"

// A skill picture has no pressed look; answering true lets the mouse-up follow.
bool wSplash::cvSkillLevel_MouseDown(int, int, int) { return true; }

// Acts on every click, the level already chosen included, and speaks the level whatever
// the sound-effects switch says: speech is not a sound effect.
void wSplash::cvSkillLevel_MouseUp(int index, int, int) {
  const SplashSkillLook& look = SplashLookForIndex(index);
  mGlobals.sSkill = look.skill;
  stDifficulty().Text(look.difficulty);
  platform::Speak(mGlobals.sSkill, false);
  cvSkillLevel(0).Backdrop(look.easyPicture());
  cvSkillLevel(1).Backdrop(look.hardPicture());
  cvSkillLevel(0).Refresh();
  cvSkillLevel(1).Refresh();
  stAboutSkill().Text(look.aboutSkill);
}

void wSplash::cvSkillLevel_MouseEnter(int index) {
  cvSkillLevel(index).MouseCursor(platform::Cursor::FingerPointer);
}

void wSplash::cvSkillLevel_MouseExit(int index) {
  cvSkillLevel(index).MouseCursor(platform::Cursor::StandardPointer);
}
