#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "game/game_fixture.h"
#include "platform/window.h"
#include "shell/start_up.h"
#include "windows/wSplash.h"

namespace {

struct WholeGame {
  const char* skill;
  int skillPicture;  // the title window's picture for the skill
  int score;
  int wordsSpoken;  // Easy says both cards of a try, Hard only the second
  const char* title;
};

void PrintTo(const WholeGame& game, std::ostream* out) { *out << "a whole " << game.skill << " game"; }

// A child's whole game from the title window and back, played by a test that knows the
// deal: every try a match, so the score is the most the skill pays.
class WholeGameTest : public SimFixture, public ::testing::WithParamInterface<WholeGame> {
 protected:
  wSplash* TitleWindow() { return static_cast<wSplash*>(platform::windows::Current(typeid(wSplash))); }
};

TEST_P(WholeGameTest, FromBeginToPlayAgain) {
  const WholeGame& expected = GetParam();
  StartUp();
  ASSERT_NE(TitleWindow(), nullptr);
  ASSERT_TRUE(sim.Click(TitleWindow()->cvSkillLevel(expected.skillPicture)));
  ASSERT_EQ(mGlobals.sSkill, expected.skill);
  ASSERT_TRUE(sim.Click(TitleWindow()->cvBegin()));

  ASSERT_EQ(TitleWindow(), nullptr);
  auto* game = static_cast<wMain*>(platform::windows::Current(typeid(wMain)));
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(platform::windows::Front(), game);
  EXPECT_EQ(game->Title(), expected.title);

  std::vector<bool> played(32, false);
  int words = 0;
  for (int c = 0; c < 32; ++c) {
    if (played[c]) continue;
    int partner = c + 1;
    while (game->sCardFace[partner] != game->sCardFace[c]) ++partner;
    played[c] = played[partner] = true;
    ASSERT_TRUE(sim.Click(game->cvCardAt(c)));
    ASSERT_TRUE(sim.Click(game->cvCardAt(partner)));
    ASSERT_TRUE(sim.AdvanceUntil([&] { return !game->cvCardAt(c).Visible(); }, 2000));
    ++words;
  }
  EXPECT_EQ(words, 16);
  EXPECT_EQ(mGlobals.iScore, expected.score);
  EXPECT_EQ(game->stScore().Text(), std::to_string(expected.score));
  EXPECT_EQ(game->stGuesses().Text(), "16");
  auto spoken = sim.SpokenTexts();
  auto matches = std::count(spoken.begin(), spoken.end(), "It's a match!");
  EXPECT_EQ(matches, 16);
  EXPECT_EQ(static_cast<int>(spoken.size() - matches) - 1, expected.wordsSpoken);  // and the skill's name

  ASSERT_TRUE(sim.AdvanceUntil([&] { return game->cvPlayAgain().Top() == 415; }, 5000));
  ASSERT_TRUE(sim.Click(game->cvPlayAgain()));

  EXPECT_EQ(platform::windows::Current(typeid(wMain)), nullptr);
  EXPECT_FALSE(mGlobals.bMainIsOpen);
  ASSERT_NE(TitleWindow(), nullptr);
  EXPECT_EQ(platform::windows::Front(), TitleWindow());
  EXPECT_EQ(mGlobals.sSkill, expected.skill);
}

INSTANTIATE_TEST_SUITE_P(
    Skills, WholeGameTest,
    ::testing::Values(WholeGame{"easy", 0, 1225, 32, "Quindle's Vader Azava Zezu - Easy"},
                      WholeGame{"hard", 1, 1235, 16, "Quindle's Vader Azava Zezu - Hard"}),
    [](const auto& info) { return std::string(info.param.skill); });

}  // namespace
