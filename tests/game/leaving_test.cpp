#include <gtest/gtest.h>

#include "assets/assets.h"
#include "game/game_fixture.h"
#include "platform/sound.h"
#include "platform/window.h"
#include "windows/wSplash.h"

namespace {

class LeavingTest : public GameFixture {
 protected:
  // Begin Again, then checks the closed state every way out of a game leads to.
  void BeginAgainAndExpectTheTitleWindow() {
    ASSERT_TRUE(sim.Choose("FileNewGame"));
    EXPECT_FALSE(mGlobals.bMainIsOpen);
    EXPECT_EQ(platform::windows::Current(typeid(wMain)), nullptr);
    EXPECT_EQ(platform::windows::Front(), platform::windows::Current(typeid(wSplash)));
    for (auto sound :
         {sndRegSuccess(), sndHorse(), sndWesternSwing22058mono(), sndStraightCountry22058mono()})
      EXPECT_FALSE(sound->IsPlaying());
  }
};

TEST_F(LeavingTest, BeginAgainWithAPairFaceUpJudgesNothing) {
  wMain& game = OpenGame("easy");
  auto pair = PairOf(game, 0);
  ClickCard(game, pair.first);
  ClickCard(game, pair.second);
  auto spoken = sim.SpokenTexts().size();
  BeginAgainAndExpectTheTitleWindow();
  sim.Advance(3000);
  EXPECT_EQ(mGlobals.iScore, 0);
  EXPECT_EQ(sim.SpokenTexts().size(), spoken);
}

TEST_F(LeavingTest, BeginAgainWhileTheChimePlaysStopsIt) {
  mGlobals.bBackgroundSoundOn = true;
  wMain& game = OpenGame("hard");
  ClickCard(game, 0);
  ASSERT_TRUE(sndRegSuccess()->IsPlaying());
  ASSERT_TRUE(sndStraightCountry22058mono()->IsPlaying());
  BeginAgainAndExpectTheTitleWindow();
  EXPECT_EQ(mGlobals.sSkill, "hard");
  // Begin Again chimes nothing of its own.
  EXPECT_EQ(CountPlays(sound::kChime), 1);
}

TEST_F(LeavingTest, BeginAgainDuringTheEndOfTheGameStopsTheHorseAndTheStars) {
  wMain& game = OpenGame("easy");
  for (auto pair : Pairs(game)) PlayTry(game, pair);
  ASSERT_EQ(game.tmrEndGame().Mode(), platform::Timer::ModeMultiple);
  ASSERT_TRUE(sndHorse()->IsPlaying());
  BeginAgainAndExpectTheTitleWindow();
}

TEST_F(LeavingTest, NoTimerOfAClosedGameFires) {
  mGlobals.bBackgroundSoundOn = true;
  sim.Resources().SetSound(sound::kHardMusic, 1500);
  wMain& game = OpenGame("hard");
  auto pair = Mismatch(game);
  ClickCard(game, pair.first);
  ClickCard(game, pair.second);
  ASSERT_EQ(game.tmrCompare().Mode(), platform::Timer::ModeSingle);
  BeginAgainAndExpectTheTitleWindow();
  wSplash::Get().Close();
  sim.Advance(10000);
  // The compare, the clock and the music timer would each have made a new game window.
  EXPECT_EQ(platform::windows::Current(typeid(wMain)), nullptr);
  EXPECT_EQ(CountPlays(sound::kHardMusic), 1);
}

}  // namespace
