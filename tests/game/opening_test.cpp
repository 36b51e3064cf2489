/*
 * Checks the game window as the open event leaves it for each skill: the scoreboard's left edges,
 * whether the clock shows, the clock timer's mode, the title, fonts, text sizes and cursor. Each
 * skill is a Layout row in the parameterised suite. The Easy row puts the clock at -100 and turns
 * its timer off; the Hard row shows the clock and runs its timer in multiple mode. The other tests
 * check that an Easy game opened after a Hard one gets the Easy layout, and the counters and
 * controls a new game starts with.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "game/game_fixture.h"
#include "platform/cursor.h"
#include "platform/timer.h"

namespace {

// Expected left edges of the three caption canvases and the three scoreboard texts, then the
// clock's visibility, tmrTime's mode and the window title.
struct Layout {
  const char* skill;
  int cvScore, cvTime, cvTries, stScore, stGuesses, stTime;
  bool clockShown;
  int tmrTimeMode;
  const char* title;
};

// Google Test calls this to name a parameter in failure messages, so they print the skill rather
// than the struct's bytes.
void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.skill << " scoreboard"; }

class ScoreboardLayoutTest : public GameFixture, public ::testing::WithParamInterface<Layout> {};

TEST_P(ScoreboardLayoutTest, LaysOutTheScoreboardForTheSkill) {
  const Layout& expected = GetParam();
  mGlobals.sTheFont = "Andika";  // not the design's font, so that taking it shows
  wMain& game = OpenGame(expected.skill);
  EXPECT_EQ(game.cvScore().Left(), expected.cvScore);
  EXPECT_EQ(game.cvTime().Left(), expected.cvTime);
  EXPECT_EQ(game.cvTries().Left(), expected.cvTries);
  EXPECT_EQ(game.stScore().Left(), expected.stScore);
  EXPECT_EQ(game.stGuesses().Left(), expected.stGuesses);
  EXPECT_EQ(game.stTime().Left(), expected.stTime);
  EXPECT_EQ(game.cvTime().Visible(), expected.clockShown);
  EXPECT_EQ(game.cvTime().Enabled(), expected.clockShown);
  EXPECT_EQ(game.stTime().Visible(), expected.clockShown);
  EXPECT_EQ(game.tmrTime().Mode(), expected.tmrTimeMode);
  EXPECT_EQ(game.Title(), expected.title);
  // The three texts keep the size 28 on both skills; only the font changes.
  for (auto* text : {&game.stScore(), &game.stGuesses(), &game.stTime()}) EXPECT_EQ(text->TextSize(), 28);
  EXPECT_EQ(game.stScore().TextFont(), "Andika");
  EXPECT_EQ(game.stGuesses().TextFont(), "Andika");
  // The hidden clock of Easy keeps the design's font.
  EXPECT_EQ(game.stTime().TextFont(), expected.clockShown ? "Andika" : "Geneva");
  EXPECT_EQ(game.MouseCursor(), platform::Cursor::FingerPointer);
  // The tops are the same on both skills; only the left edges move.
  EXPECT_EQ(game.cvScore().Top(), 20);
  EXPECT_EQ(game.stScore().Top(), 91);
}

// The name generator uses the skill, so the two instances are named easy and hard.
INSTANTIATE_TEST_SUITE_P(
    Skills, ScoreboardLayoutTest,
    ::testing::Values(Layout{"easy", 79, -100, 219, 68, 211, -100, false, platform::Timer::ModeOff,
                             "Quindle's Vader Azava Zezu - Easy"},
                      Layout{"hard", 19, 296, 159, 8, 151, 288, true, platform::Timer::ModeMultiple,
                             "Quindle's Vader Azava Zezu - Hard"}),
    [](const auto& info) { return std::string(info.param.skill); });

class OpeningTest : public GameFixture {};

TEST_F(OpeningTest, AnEasyGameAfterAHardOneGetsTheEasyLayout) {
  wMain& hard = OpenGame("hard");
  EXPECT_TRUE(hard.stTime().Visible());
  // Closing the Hard game first checks that its shown clock and running timer do not carry over to
  // the next game.
  hard.Close();
  wMain& easy = OpenGame("easy");
  EXPECT_FALSE(easy.stTime().Visible());
  EXPECT_FALSE(easy.cvTime().Visible());
  EXPECT_EQ(easy.tmrTime().Mode(), platform::Timer::ModeOff);
  EXPECT_EQ(easy.cvScore().Left(), 79);
}

TEST_F(OpeningTest, TheGameStartsWaitingForItsFirstCard) {
  wMain& game = OpenGame("easy");
  EXPECT_TRUE(mGlobals.bMainIsOpen);
  EXPECT_FALSE(game.bFirstCardClicked);
  EXPECT_FALSE(game.bSecondCardClicked);
  EXPECT_EQ(game.iNumOfGuesses, 0);
  EXPECT_EQ(game.iNumOfMatches, 0);
  EXPECT_EQ(game.iEndGameCounter, 0);
  EXPECT_FALSE(game.cvPlayAgain().Visible());
  // Play Again waits below the 700-pixel window at 715 until the game ends.
  EXPECT_EQ(game.cvPlayAgain().Top(), 715);
  EXPECT_EQ(game.tmrEndGame().Mode(), platform::Timer::ModeOff);
  EXPECT_TRUE(sim.MessageBoxes().empty());
}

}  // namespace
