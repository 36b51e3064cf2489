#include "assets/assets.h"
#include "game/wMain.h"
#include "platform/color.h"
#include "platform/cursor.h"
#include "platform/errors.h"
#include "platform/system.h"
#include "shell/globals.h"
#include "windows/wSplash.h"

// The button keeps its pressed look until the mouse-up.
bool wSplash::cvBegin_MouseDown(int, int) {
  cvBegin().Backdrop(pStartDepressed());
  cvBegin().Refresh();
  return true;
}

// The chime is heard to its end before the game begins; the riff is stopped only then, so
// it plays on under the chime. The game window is on the screen before this one goes.
void wSplash::cvBegin_MouseUp(int, int) {
  cvBegin().Backdrop(pStart());
  cvBegin().Refresh();
  if (mGlobals.bSoundOn) {
    auto& chime = platform::Use(sndRegSuccess(), "sndRegSuccess");
    chime.Play();
    while (chime.IsPlaying()) platform::DoBackgroundTasks();
  }
  auto& riff = platform::Use(sndOpeningRiff22058mono(), "sndOpeningRiff22058mono");
  if (riff.IsPlaying()) riff.Stop();
  wMain::Get().Show();
  wSplash::Get().Close();
}

void wSplash::cvBegin_MouseEnter() { cvBegin().MouseCursor(platform::Cursor::FingerPointer); }

void wSplash::cvBegin_MouseExit() { cvBegin().MouseCursor(platform::Cursor::StandardPointer); }

// Five steps from black towards white, then black again: the label is never white.
void wSplash::tmrPlayFade_Action() {
  iPlayColor += 50;
  if (iPlayColor < 0 || iPlayColor > 255) iPlayColor = 0;
  stPlay().TextColor(platform::RGB(iPlayColor, iPlayColor, iPlayColor));
  stPlay().Refresh();
}
