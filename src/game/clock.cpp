/*
 * Advances and shows the Hard game's elapsed-time clock on each tick of tmrTime. On Easy, the
 * first tick hides the clock and turns the timer off instead.
 */
#include <cstdio>
#include <string>

#include "game/wMain.h"
#include "platform/system.h"
#include "shell/globals.h"

namespace {

std::string TwoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

void wMain::tmrTime_Action() {
  if (mGlobals.sSkill != "easy" && mGlobals.sSkill != "hard") {
    platform::MsgBox("Error sSkill 202");
    platform::Quit(0);
  }
  if (mGlobals.sSkill != "hard") {
    cvTime().Visible(false);
    stTime().Visible(false);
    tmrTime().Mode(platform::Timer::ModeOff);
    return;
  }

  // Each call adds one second and carries it upward: after 0:59 the next tick shows 1:00, and
  // after 59:59 it shows 1:00:00 in the smaller size.
  ++iSecond;
  if (iSecond > 59) {
    ++iMinute;
    iSecond = 0;
  }
  if (iMinute > 59) {
    ++iHour;
    iMinute = 0;
  }
  // A day later the clock starts again from zero.
  if (iHour > 23) {
    iHour = 0;
    iMinute = 0;
    iSecond = 0;
  }

  if (iHour == 0) {
    stTime().TextSize(28);
    stTime().Text(std::to_string(iMinute) + ":" + TwoDigits(iSecond));
  } else {
    // Hours need the room of a smaller size.
    stTime().TextSize(24);
    stTime().Text(std::to_string(iHour) + ":" + TwoDigits(iMinute) + ":" + TwoDigits(iSecond));
  }
  stTime().Refresh();
}
