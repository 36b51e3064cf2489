/*
 * Plays a thousand games on the simulator, driven by a seeded random player. The player picks a
 * skill, begins a game, then clicks cards, clicks Play Again, restarts from the menu or flips a
 * sound preference. After every step it checks that exactly one game window is open while
 * bMainIsOpen holds and none otherwise, and that the score stays under a cap set by the skill.
 * After each game it advances the clock by 5000 and checks that only the title window's riff
 * starts. Fixed seeds make every run take the same path.
 */
#include <gtest/gtest.h>

#include <random>

#include "game/wMain.h"
#include "platform/window.h"
#include "shell/globals.h"
#include "shell/start_up.h"
#include "support/sim_fixture.h"
#include "windows/wPreferences.h"
#include "windows/wSplash.h"

namespace {

constexpr int kGames = 1000;

// A child who clicks about at random, sometimes remembers where a word's partner lies,
// sometimes starts again from the menu and sometimes flips the sound switches mid-game.
class RandomChild {
 public:
  RandomChild(platform::sim::Simulator& sim, std::uint32_t seed) : sim_(sim), rng_(seed) {}

  // Draw(100) yields 0 to 99, so Chance(50) is true for 50 of the 100 values.
  bool Chance(int percent) { return Draw(100) < percent; }
  int Draw(int below) { return std::uniform_int_distribution<int>(0, below - 1)(rng_); }

  void ClickSomeCard(wMain& game) {
    int card = Draw(32);
    // Half the time the second card of a try is the partner of the first.
    if (game.bFirstCardClicked && !game.bSecondCardClicked && Chance(50)) card = PartnerOf(game, firstOfTry_);
    const bool startsATry = !game.bFirstCardClicked;
    sim_.Click(game.cvCardAt(card));
    // Only a click that really started a try is remembered, so a click the game ignored leaves
    // firstOfTry_ unchanged.
    if (startsATry && game.bFirstCardClicked) firstOfTry_ = card;
  }

  void ToggleAPreference() {
    sim_.Choose("HelpPreferences");
    wPreferences& prefs = wPreferences::Get();
    sim_.Toggle(Chance(50) ? prefs.cbBackgroundMusic() : prefs.cbSounds());
    prefs.Close();
  }

 private:
  static int PartnerOf(wMain& game, int card) {
    for (int other = 0; other < 32; ++other)
      if (other != card && game.sCardFace[other] == game.sCardFace[card]) return other;
    // If no other card shares the face, the card itself is returned, and the second click lands on
    // the first card again.
    return card;
  }

  platform::sim::Simulator& sim_;
  std::mt19937 rng_;
  int firstOfTry_ = 0;
};

int OpenGameWindows() {
  int count = 0;
  // The cast succeeds only for game windows, so other open windows add nothing to the count.
  for (platform::Window* window : platform::windows::Open()) count += dynamic_cast<wMain*>(window) != nullptr;
  return count;
}

class SoakTest : public SimFixture {};

TEST_F(SoakTest, AThousandRandomGamesKeepOneGameWindowAndScoresInBounds) {
  sim.SeedRandom(2026);
  RandomChild child(sim, 1969);
  StartUp();
  int finished = 0;
  for (int game = 0; game < kGames; ++game) {
    sim.Click(wSplash::Get().cvSkillLevel(child.Draw(2)));
    const bool hard = mGlobals.sSkill == "hard";
    sim.Click(wSplash::Get().cvBegin());
    ASSERT_TRUE(mGlobals.bMainIsOpen);
    ASSERT_EQ(OpenGameWindows(), 1);

    for (int step = 0; step < 400 && mGlobals.bMainIsOpen; ++step) {
      wMain& w = wMain::Get();
      // The score cap depends on the skill: 1235 on hard and 1225 on easy.
      ASSERT_LE(mGlobals.iScore, hard ? 1235 : 1225);
      if (w.cvPlayAgain().Visible() && child.Chance(50)) {
        sim.Click(w.cvPlayAgain());
        ++finished;
      } else if (child.Chance(2)) {
        sim.Choose("FileNewGame");
      } else if (child.Chance(2)) {
        child.ToggleAPreference();
      } else {
        child.ClickSomeCard(w);
        sim.Advance(child.Draw(2000));
      }
      ASSERT_EQ(OpenGameWindows(), mGlobals.bMainIsOpen ? 1 : 0);
    }
    // A game still open after 400 steps is ended through Begin Again, so the next game starts from
    // the title window.
    if (mGlobals.bMainIsOpen) sim.Choose("FileNewGame");
    ASSERT_FALSE(mGlobals.bMainIsOpen);
    ASSERT_EQ(OpenGameWindows(), 0);
    // Nothing of the closed game may wake up: no music restart, no clock, no stars.
    auto soundsBefore = sim.SoundsPlayed().size();
    sim.Advance(5000);
    for (auto i = soundsBefore; i < sim.SoundsPlayed().size(); ++i)
      ASSERT_EQ(sim.SoundsPlayed()[i].number, 169) << "only the title window's riff may start";
    ASSERT_EQ(OpenGameWindows(), 0);
  }
  EXPECT_GT(finished, 0) << "the random child should finish some games";
}

}  // namespace
