#include <gtest/gtest.h>

#include "assets/assets.h"
#include "game/game_fixture.h"
#include "platform/application.h"
#include "platform/sound.h"
#include "platform/window.h"
#include "windows/wAbout.h"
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
    for (auto sound : {sndRegSuccess(), sndHorse(), sndWesternSwing22058mono(), sndStraightCountry22058mono()})
      EXPECT_FALSE(sound->IsPlaying());
  }
};

TEST_F(LeavingTest, BeginAgainIsEnabledOnlyWhileTheGameWindowIsInFront) {
  wMain& game = OpenGame("easy");
  platform::UpdateMenus();
  EXPECT_TRUE(game.FileNewGame().Enabled());
  wAbout::Get().Show();
  EXPECT_FALSE(sim.Choose("FileNewGame"));
  EXPECT_FALSE(game.FileNewGame().Enabled());
  EXPECT_TRUE(mGlobals.bMainIsOpen);
  game.Show();
  EXPECT_TRUE(sim.Choose("FileNewGame"));
  EXPECT_FALSE(mGlobals.bMainIsOpen);
}

}  // namespace
