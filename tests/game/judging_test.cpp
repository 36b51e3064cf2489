#include <gtest/gtest.h>

#include "assets/assets.h"
#include "game/game_fixture.h"

namespace {

class JudgingTest : public GameFixture {};

TEST_F(JudgingTest, CompareDelaysByTry) {
  struct Case {
    const char* skill;
    int tries;
    int delay;
  };
  const Case cases[] = {{"easy", 1, 1500}, {"easy", 20, 1500}, {"easy", 30, 1500},
                        {"hard", 1, 950},  {"hard", 10, 500},  {"hard", 11, 490},
                        {"hard", 19, 410}, {"hard", 20, 400},  {"hard", 30, 400}};
  for (const Case& c : cases) {
    wMain& game = OpenGame(c.skill);
    game.iNumOfGuesses = c.tries - 1;
    auto pair = Mismatch(game);
    ClickCard(game, pair.first);
    sim.Advance(1000);  // let the Hard chime end, so the second card turns at once
    ClickCard(game, pair.second);
    sim.Advance(c.delay - 1);
    EXPECT_TRUE(game.bSecondCardClicked) << c.skill << " " << c.tries;
    sim.Advance(1);
    EXPECT_FALSE(game.bSecondCardClicked) << c.skill << " " << c.tries;
    EXPECT_EQ(game.tmrCompare().Mode(), platform::Timer::ModeOff);
    game.Close();
  }
}

TEST_F(JudgingTest, PointsForAMatchByTry) {
  // The points table written out try by try: {try, easy, hard}.
  const int table[][3] = {{1, 250, 250}, {2, 125, 125}, {3, 110, 110}, {4, 100, 100}, {5, 95, 90},
                          {6, 90, 80},   {7, 80, 70},   {8, 75, 60},   {9, 60, 50},   {10, 50, 50},
                          {11, 50, 50},  {12, 40, 50},  {13, 25, 50},  {14, 25, 50},  {15, 25, 25},
                          {18, 25, 25},  {19, 20, 25},  {20, 15, 10},  {21, 10, 10},  {23, 10, 10},
                          {24, 10, 5},   {25, 10, 5},   {26, 5, 1},    {500, 5, 1}};
  for (const char* skill : {"easy", "hard"}) {
    for (const auto& row : table) {
      wMain& game = OpenGame(skill);
      game.iNumOfGuesses = row[0] - 1;
      PlayTry(game, PairOf(game, 0));
      int expected = std::string(skill) == "easy" ? row[1] : row[2];
      EXPECT_EQ(mGlobals.iScore, expected) << skill << " try " << row[0];
      EXPECT_EQ(game.stScore().Text(), std::to_string(expected));
      EXPECT_EQ(game.iNumOfMatches, 1);
      game.Close();
    }
  }
}

TEST_F(JudgingTest, AMatchLeavesTheBoardAndIsAnnounced) {
  wMain& game = OpenGame("easy");
  auto pair = PairOf(game, 5);
  PlayTry(game, pair);
  for (int c : {pair.first, pair.second}) {
    EXPECT_FALSE(game.cvCardAt(c).Visible());
    EXPECT_FALSE(game.cvCardAt(c).Enabled());
  }
  EXPECT_EQ(sim.SpokenTexts().back(), "It's a match!");
  EXPECT_FALSE(game.bFirstCardClicked);
  EXPECT_EQ(game.iNumOfMatches, 1);
}

TEST_F(JudgingTest, AMissShowsTheSkillsBacksAgain) {
  for (const char* skill : {"easy", "hard"}) {
    wMain& game = OpenGame(skill);
    auto pair = Mismatch(game);
    PlayTry(game, pair);
    auto back = std::string(skill) == "easy" ? pTileBackEasy() : pTileBackHard();
    for (int c : {pair.first, pair.second}) {
      EXPECT_EQ(game.cvCardAt(c).Backdrop(), back);
      EXPECT_TRUE(game.cvCardAt(c).Visible());
      EXPECT_TRUE(game.cvCardAt(c).Enabled());
    }
    EXPECT_EQ(mGlobals.iScore, 0);
    EXPECT_EQ(game.iNumOfMatches, 0);
    EXPECT_EQ(game.stScore().Text(), "0");
    game.Close();
  }
}

TEST_F(JudgingTest, APerfectGameScoresMost) {
  for (auto [skill, score] : {std::pair{"easy", 1225}, std::pair{"hard", 1235}}) {
    wMain& game = OpenGame(skill);
    for (auto pair : Pairs(game)) PlayTry(game, pair);
    EXPECT_EQ(mGlobals.iScore, score) << skill;
    EXPECT_EQ(game.iNumOfMatches, 16);
    EXPECT_TRUE(game.bFirstCardClicked);
    EXPECT_TRUE(game.bSecondCardClicked);
    EXPECT_EQ(game.tmrCompare().Mode(), platform::Timer::ModeOff);
    EXPECT_EQ(game.tmrEndGame().Mode(), platform::Timer::ModeMultiple);
    game.Close();
  }
}

}  // namespace
