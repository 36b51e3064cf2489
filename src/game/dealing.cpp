/*
 * Deals a new game. It picks 16 of the 100 sight words and lays each one on two random cards of
 * the 32, then picks a board background unlike the last one and turns every card face down. The
 * loops call DoBackgroundTasks on each pass, so the application keeps handling events while they
 * run.
 */
#include <memory>
#include <string>

#include "assets/assets.h"
#include "game/wMain.h"
#include "platform/color.h"
#include "platform/picture.h"
#include "platform/system.h"
#include "shell/globals.h"

namespace {

constexpr int kWordsPerGame = 16;
constexpr int kCards = 32;
constexpr int kWords = 100;
// Marks a card that holds no word yet; placeOnFreeCard keeps drawing cards until it meets one
// still marked so.
constexpr const char* kUndealt = "<null/>";

// The board backgrounds by board number; board 5 is dark, so the scoreboard turns white on it.
struct Board {
  std::shared_ptr<platform::Picture> (*picture)();
  bool whiteText;
};
constexpr Board kBoards[7] = {
    {pGame_Board, false},  {pGame_Board2, false}, {pGame_Board3, false}, {pGame_Board4, false},
    {pGame_Board5, false}, {pGame_Board6, true},  {pGame_Board7, false},
};

}  // namespace

void wMain::mSetCardsForSightWords() {
  for (int i = 0; i < kWords; ++i) {
    bWordCardSelected[i] = false;
    sCardFace[i] = kUndealt;
    platform::DoBackgroundTasks();
  }
  platform::Random random;
  int chosen = 0;

  // Drawing a word already chosen changes nothing, so the loop ends only once 16 distinct words
  // are marked; each pass recounts all 100 flags.
  auto chooseWords = [&] {
    while (chosen < kWordsPerGame) {
      chosen = 0;
      int k = random.InRange(0, kWords - 1);
      if (!bWordCardSelected[k]) bWordCardSelected[k] = true;
      for (int i = 0; i < kWords; ++i) {
        if (bWordCardSelected[i]) ++chosen;
        platform::DoBackgroundTasks();
      }
      platform::DoBackgroundTasks();
    }
  };
  if (mGlobals.sSkill == "easy") chooseWords();
  if (mGlobals.sSkill == "hard") chooseWords();

  // Each chosen word is placed twice, so 16 words fill all 32 cards with a word number as text
  // from "0" to "99". The last placement keeps drawing until it hits the one free card.
  auto placeOnFreeCard = [&](int word) {
    int c = random.InRange(0, kCards - 1);
    while (sCardFace[c] != kUndealt) {
      c = random.InRange(0, kCards - 1);
      platform::DoBackgroundTasks();
    }
    sCardFace[c] = std::to_string(word);
  };
  for (int w = 0; w < kWords; ++w) {
    if (bWordCardSelected[w]) {
      placeOnFreeCard(w);
      placeOnFreeCard(w);
    }
    platform::DoBackgroundTasks();
  }
}

void wMain::mSetBoardForStartOfGame() {
  platform::Random random;
  // iGameboardSelected holds the index, 0 to 6, of the board shown last.
  int b = random.InRange(0, 6);
  // The previous game's board is never dealt twice in a row.
  while (b == mGlobals.iGameboardSelected) {
    b = random.InRange(0, 6);
    platform::DoBackgroundTasks();
  }
  Backdrop(kBoards[b].picture());
  mGlobals.iGameboardSelected = b;

  platform::Color textColor = kBoards[b].whiteText ? platform::RGB(255, 255, 255) : platform::RGB(0, 0, 0);
  stScore().TextColor(textColor);
  stGuesses().TextColor(textColor);
  stTime().TextColor(textColor);

  mGlobals.iScore = 0;

  for (int c = 0; c < kCards; ++c) {
    cvCard& card = cvCardAt(c);
    card.Backdrop(mGlobals.sSkill == "easy" ? pTileBackEasy() : pTileBackHard());
    card.Enabled(true);
    card.Visible(true);
    card.Refresh();
    platform::DoBackgroundTasks();
  }
}
