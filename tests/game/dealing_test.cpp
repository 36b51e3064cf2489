#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "assets/assets.h"
#include "game/game_fixture.h"
#include "platform/event_scope.h"

namespace {

class DealingTest : public GameFixture {};

TEST_F(DealingTest, EveryWordLandsOnExactlyTwoCards) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    sim.SeedRandom(seed);
    wMain& game = OpenGame(seed % 2 ? "easy" : "hard");
    std::map<std::string, int> cardsPerWord;
    for (int c = 0; c < 32; ++c) ++cardsPerWord[game.sCardFace[c]];
    ASSERT_EQ(cardsPerWord.size(), 16u) << "seed " << seed;
    int selected = 0;
    for (int w = 0; w < 100; ++w) {
      if (!game.bWordCardSelected[w]) continue;
      ++selected;
      EXPECT_EQ(cardsPerWord[std::to_string(w)], 2) << "word " << w << " seed " << seed;
    }
    EXPECT_EQ(selected, 16);
    EXPECT_EQ(cardsPerWord.count("<null/>"), 0u);
    for (int i = 32; i < 100; ++i) EXPECT_EQ(game.sCardFace[i], "<null/>");
    game.Close();
  }
}

TEST_F(DealingTest, FaceValuesAreDecimalTextsWithoutLeadingZeros) {
  // Words 0, 7 and 99 and a word drawn a second time, which adds nothing and ends nothing.
  sim.ScriptRandom({0, 7, 99, 7, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14});
  wMain& game = OpenGame("easy");
  std::set<std::string> faces(game.sCardFace.begin(), game.sCardFace.begin() + 32);
  std::set<std::string> expected{"0", "1", "2",  "3",  "4",  "5",  "6",  "7",
                                 "8", "9", "10", "11", "12", "13", "14", "99"};
  EXPECT_EQ(faces, expected);
  EXPECT_TRUE(game.bWordCardSelected[14]);
  EXPECT_FALSE(game.bWordCardSelected[15]);
}

TEST_F(DealingTest, CardDrawsSkipCardsAlreadyDealt) {
  std::vector<int> draws{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  // Word 0 on cards 5 and 9 (the second draw of 5 is taken again), word 1 on 31 and 0.
  for (int c : {5, 5, 9, 31, 5, 0}) draws.push_back(c);
  sim.ScriptRandom(draws);
  wMain& game = OpenGame("hard");
  EXPECT_EQ(game.sCardFace[5], "0");
  EXPECT_EQ(game.sCardFace[9], "0");
  EXPECT_EQ(game.sCardFace[31], "1");
  EXPECT_EQ(game.sCardFace[0], "1");
}

// The window stays alive while a game is dealt: every pass of every loop of the deal and of
// laying the board goes through the background-task hook once.
TEST_F(DealingTest, EveryPassOfDealingAndLayingTheBoardYieldsToTheEventLoop) {
  // Words 0 to 15 with word 1 drawn twice; word 0's first card drawn on a dealt card once;
  // every other card drawn free in turn; the previous board drawn once before board 4.
  std::vector<int> draws{0, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  for (int c : {5, 5, 9}) draws.push_back(c);
  for (int c = 0; c < 32; ++c)
    if (c != 5 && c != 9) draws.push_back(c);
  draws.push_back(3);
  draws.push_back(4);
  sim.ScriptRandom(draws);
  mGlobals.iGameboardSelected = 3;
  int before = sim.HookCalls();
  OpenGame("easy");
  const int clearing = 100, wordPasses = 17 * (100 + 1), cardRedraws = 1, placingWords = 100;
  const int boardRedraws = 1, cardsLaid = 32;
  EXPECT_EQ(sim.HookCalls() - before,
            clearing + wordPasses + cardRedraws + placingWords + boardRedraws + cardsLaid);
  EXPECT_EQ(mGlobals.iGameboardSelected, 4);
}

TEST_F(DealingTest, AnUnknownSkillDealsNothing) {
  // Held as a handler would be, so that the quit request waits while the window is read.
  platform::EventScope handler;
  wMain& game = OpenGame("medium");
  for (int c = 0; c < 32; ++c) EXPECT_EQ(game.sCardFace[c], "<null/>");
  EXPECT_EQ(game.cvCardAt(0).Backdrop(), pTileBackHard());
  ASSERT_EQ(sim.MessageBoxes().size(), 1u);
  EXPECT_EQ(sim.MessageBoxes()[0], "Error sSkill 101");
  EXPECT_EQ(sim.QuitRequests(), std::vector<int>{0});
}

class BoardTest : public GameFixture {
 protected:
  int BoardOf(const wMain& game) {
    const std::shared_ptr<platform::Picture> boards[] = {pGame_Board(),  pGame_Board2(), pGame_Board3(),
                                                         pGame_Board4(), pGame_Board5(), pGame_Board6(),
                                                         pGame_Board7()};
    for (int b = 0; b < 7; ++b)
      if (game.Backdrop() == boards[b]) return b;
    return -1;
  }
};

TEST_F(BoardTest, TheFirstGameMayGetAnyBoard) {
  std::set<int> seen;
  for (std::uint32_t seed = 1; seed <= 60 && seen.size() < 7; ++seed) {
    mGlobals.iGameboardSelected = 7;
    sim.SeedRandom(seed);
    wMain& game = OpenGame("easy");
    EXPECT_EQ(BoardOf(game), mGlobals.iGameboardSelected);
    seen.insert(BoardOf(game));
    game.Close();
  }
  EXPECT_EQ(seen.size(), 7u);
}

TEST_F(BoardTest, ConsecutiveGamesNeverShareABoard) {
  int previous = -1;
  for (int game = 0; game < 30; ++game) {
    wMain& w = OpenGame(game % 2 ? "hard" : "easy");
    int board = BoardOf(w);
    EXPECT_NE(board, previous);
    EXPECT_EQ(mGlobals.iScore, 0);
    previous = board;
    mGlobals.iScore = 999;
    w.Close();
  }
}

// A draw of the previous board is thrown away and drawn again, so each of the other six
// boards is as likely as the next.
TEST_F(BoardTest, ADrawOfThePreviousBoardIsDrawnAgain) {
  wMain& game = OpenGame("easy");
  struct Case {
    int previous;
    std::vector<int> draws;
    int board;
  };
  for (const Case& c : {Case{3, {3, 3, 6}, 6}, Case{6, {6, 4}, 4}, Case{0, {0, 0, 2}, 2}}) {
    mGlobals.iGameboardSelected = c.previous;
    sim.ScriptRandom(c.draws);
    game.mSetBoardForStartOfGame();
    EXPECT_EQ(BoardOf(game), c.board) << "after board " << c.previous;
    EXPECT_EQ(mGlobals.iGameboardSelected, c.board);
  }
}

TEST_F(BoardTest, BoardSixTurnsTheScoreboardWhiteAndTheNextBoardBlackAgain) {
  const platform::Color white = platform::RGB(255, 255, 255), black = platform::RGB(0, 0, 0);
  bool sawWhite = false;
  for (int game = 0; game < 80; ++game) {
    wMain& w = OpenGame("easy");
    bool dark = BoardOf(w) == 5;
    for (auto* text : {&w.stScore(), &w.stGuesses(), &w.stTime()})
      EXPECT_EQ(text->TextColor(), dark ? white : black);
    if (sawWhite) {
      w.Close();
      break;  // the game after the dark board was black, checked above
    }
    sawWhite = dark;
    w.Close();
  }
  EXPECT_TRUE(sawWhite);
}

TEST_F(BoardTest, CardsShowTheBackOfTheSkill) {
  for (const char* skill : {"easy", "hard"}) {
    wMain& game = OpenGame(skill);
    auto back = std::string(skill) == "easy" ? pTileBackEasy() : pTileBackHard();
    for (int c = 0; c < 32; ++c) {
      EXPECT_EQ(game.cvCardAt(c).Backdrop(), back);
      EXPECT_TRUE(game.cvCardAt(c).Visible());
      EXPECT_TRUE(game.cvCardAt(c).Enabled());
    }
    game.Close();
  }
}

}  // namespace
