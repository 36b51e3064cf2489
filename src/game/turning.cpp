/*
 * Turns cards over as the player clicks them: each click shrinks the card to nothing around its
 * centre, shows its face and grows it back. The first click of a try marks the first card. A
 * second click on another card raises the try count and hands over to the match comparison. Any
 * other click changes nothing.
 */
#include "assets/assets.h"
#include "game/wMain.h"
#include "platform/errors.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "shell/globals.h"

namespace {

constexpr int kCardSize = 128;
constexpr int kTriesTextSizeFromTry1000 = 24;

// One step of the turn: the card loses (or gains) a pixel on each side around its centre.
void ResizeAroundCentre(platform::Control& card, int change) {
  card.Width(card.Width() + 2 * change);
  card.Height(card.Height() + 2 * change);
  card.Left(card.Left() - change);
  card.Top(card.Top() - change);
  card.Refresh();
  platform::DoBackgroundTasks();
}

void Shrink(platform::Control& card) {
  // With tile animation off the card keeps its size and only its face changes.
  if (!mGlobals.bTileAnimation) return;
  while (card.Width() > 0) ResizeAroundCentre(card, -1);
}

void Grow(platform::Control& card) {
  if (!mGlobals.bTileAnimation) return;
  while (card.Width() < kCardSize) ResizeAroundCentre(card, +1);
}

}  // namespace

bool wMain::cvCard_MouseDown(int /*index*/, int /*x*/, int /*y*/) { return true; }

void wMain::cvCard_MouseUp(int index, int /*x*/, int /*y*/) {
  cvCard& card = cvCardAt(index);

  if (!bFirstCardClicked && !bSecondCardClicked) {
    bFirstCardClicked = true;
    if (mGlobals.sSkill == "hard" && mGlobals.bSoundOn) {
      platform::Sound& chime = platform::Use(sndRegSuccess(), "sndRegSuccess");
      chime.Volume(75);
      chime.Play();
    }
    Shrink(card);
    sFirstCardFaceValue = sCardFace[index];
    if (mGlobals.sSkill == "easy")
      mShowCardFace1Easy(index);
    else
      mShowCardFace1Hard(index);
    iArrayValueOfFirstCard = index;
    Grow(card);
  } else if (bFirstCardClicked && !bSecondCardClicked && index != iArrayValueOfFirstCard) {
    bSecondCardClicked = true;
    Shrink(card);
    sSecondCardFaceValue = sCardFace[index];
    if (mGlobals.sSkill == "easy")
      mShowCardFace2Easy(index);
    else
      mShowCardFace2Hard(index);
    iArrayValueOfSecondCard = index;
    ++iNumOfGuesses;
    // From the thousandth try the count drops from its designed size 28 to 24.
    if (iNumOfGuesses > 999) stGuesses().TextSize(kTriesTextSizeFromTry1000);
    stGuesses().Text(std::to_string(iNumOfGuesses));
    stGuesses().Refresh();
    Grow(card);
    mCompareCardsForMatch();
  }
}

void wMain::cvCard_MouseEnter(int /*index*/) {}

void wMain::cvCard_MouseExit(int /*index*/) {}
