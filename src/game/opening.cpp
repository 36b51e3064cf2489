/*
 * Sets up a new game each time the window opens. It resets the turn, score and clock state, hides
 * Play Again at top 715, deals the cards and board, starts the skill's music and lays out the
 * scoreboard for the skill. mAppearanceUpdate also starts or stops tmrTime, so on Hard the clock
 * counts from the moment the window opens.
 */
#include "assets/assets.h"
#include "game/wMain.h"
#include "platform/cursor.h"
#include "platform/errors.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "shell/globals.h"

void wMain::Event_Open() {
  mGlobals.bMainIsOpen = true;

  bFirstCardClicked = false;
  bSecondCardClicked = false;
  // The two placeholders differ from each other and from every face value "0" to "99".
  sFirstCardFaceValue = "</null1>";
  sSecondCardFaceValue = "</null2>";
  iNumOfGuesses = 0;
  // Restart stays off unless a track is started below, so with background sound off
  // tmrBackgroundMusic_Action never starts one.
  bRestartMusic = false;
  iWaitToRestartMusic = 0;
  iNumOfMatches = 0;
  iEndGameCounter = 0;
  iHour = 0;
  iMinute = 0;
  iSecond = 0;

  cvPlayAgain().Visible(false);
  cvPlayAgain().Top(715);
  cvPlayAgain().Left(304);
  tmrEndGame().Mode(platform::Timer::ModeOff);

  mSetCardsForSightWords();
  mSetBoardForStartOfGame();

  if (mGlobals.sSkill != "easy" && mGlobals.sSkill != "hard") {
    platform::MsgBox("Error sSkill 101");
    platform::Quit(0);
  }

  if (mGlobals.bBackgroundSoundOn) {
    if (mGlobals.sSkill == "easy") {
      platform::Sound& track = platform::Use(sndWesternSwing22058mono(), "sndWesternSwing22058mono");
      track.Volume(40);
      track.Play();
      bRestartMusic = true;
    }
    if (mGlobals.sSkill == "hard") {
      platform::Sound& track = platform::Use(sndStraightCountry22058mono(), "sndStraightCountry22058mono");
      track.Volume(40);
      track.Play();
      bRestartMusic = true;
    }
  }

  mAppearanceUpdate();
  MouseCursor(platform::Cursor::FingerPointer);
}

void wMain::mAppearanceUpdate() {
  stScore().TextFont(mGlobals.sTheFont);
  stScore().TextSize(28);
  stGuesses().TextFont(mGlobals.sTheFont);
  stGuesses().TextSize(28);

  if (mGlobals.sSkill == "easy") {
    cvTime().Visible(false);
    cvTime().Enabled(false);
    stTime().Visible(false);
    tmrTime().Mode(platform::Timer::ModeOff);
    Title("Quindle's Vader Azava Zezu - Easy");
    // Without the clock the score and tries move 60 pixels right to fill the gap.
    cvScore().Left(79);
    cvTime().Left(-100);
    cvTries().Left(219);
    stScore().Left(68);
    stGuesses().Left(211);
    stTime().Left(-100);
  } else if (mGlobals.sSkill == "hard") {
    cvTime().Enabled(true);
    cvTime().Visible(true);
    stTime().Visible(true);
    stTime().TextFont(mGlobals.sTheFont);
    stTime().TextSize(28);
    // Repeating on Hard; each tick adds one second to the clock shown in stTime.
    tmrTime().Mode(platform::Timer::ModeMultiple);
    Title("Quindle's Vader Azava Zezu - Hard");
    cvScore().Left(19);
    cvTime().Left(296);
    cvTries().Left(159);
    stScore().Left(8);
    stGuesses().Left(151);
    stTime().Left(288);
  }
}
