#include "assets/assets.h"
#include "game/wMain.h"
#include "platform/system.h"
#include "shell/globals.h"

namespace {

// Points for a match by the number of tries made in the whole game so far; the last row
// stands for every later try.
struct Points {
  int fromTry;
  int easy;
  int hard;
};
constexpr Points kPointsTable[] = {
    {1, 250, 250}, {2, 125, 125}, {3, 110, 110}, {4, 100, 100}, {5, 95, 90},  {6, 90, 80},  {7, 80, 70},
    {8, 75, 60},   {9, 60, 50},   {10, 50, 50},  {11, 50, 50},  {12, 40, 50}, {13, 25, 50}, {14, 25, 50},
    {15, 25, 25},  {19, 20, 25},  {20, 15, 10},  {21, 10, 10},  {24, 10, 5},  {26, 5, 1},
};

const Points& PointsRow(int tries) {
  const Points* row = &kPointsTable[0];
  for (const Points& candidate : kPointsTable)
    if (tries >= candidate.fromTry) row = &candidate;
  return *row;
}

// The Hard delay shortens as the game goes on: 50 ms a try up to the tenth, 10 ms a try
// to the nineteenth, then it stays at 400 ms.
int HardCompareDelay(int tries) {
  if (tries <= 10) return 1000 - 50 * tries;
  if (tries <= 19) return 500 - 10 * (tries - 10);
  return 400;
}

}  // namespace

void wMain::mCompareCardsForMatch() {
  if (mGlobals.sSkill == "easy")
    tmrCompare().Period(1500);
  else
    tmrCompare().Period(HardCompareDelay(iNumOfGuesses));
  tmrCompare().Mode(platform::Timer::ModeSingle);
}

void wMain::tmrCompare_Action() {
  cvCard& first = cvCardAt(iArrayValueOfFirstCard);
  cvCard& second = cvCardAt(iArrayValueOfSecondCard);
  if (sFirstCardFaceValue == sSecondCardFaceValue) {
    first.Visible(false);
    first.Enabled(false);
    second.Visible(false);
    second.Enabled(false);
    mAdjustScore();
  } else if (mGlobals.sSkill == "easy") {
    first.Backdrop(pTileBackEasy());
    second.Backdrop(pTileBackEasy());
  } else {
    first.Backdrop(pTileBackHard());
    second.Backdrop(pTileBackHard());
  }
  first.Refresh();
  second.Refresh();

  if (iNumOfMatches < 16) {
    bFirstCardClicked = false;
    bSecondCardClicked = false;
    sFirstCardFaceValue = "</null1>";
    sSecondCardFaceValue = "</null2>";
  } else {
    // The flags stay set, so no card is taken after the last pair.
    mEndGame();
  }
  tmrCompare().Mode(platform::Timer::ModeOff);
}

void wMain::mAdjustScore() {
  platform::Speak("It's a match!", false);
  const Points& row = PointsRow(iNumOfGuesses);
  mGlobals.iScore += mGlobals.sSkill == "easy" ? row.easy : row.hard;
  ++iNumOfMatches;
  stScore().Text(std::to_string(mGlobals.iScore));
  stScore().Refresh();
}
