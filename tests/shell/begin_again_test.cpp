#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <typeindex>

#include "assets/assets.h"
#include "game/wMain.h"
#include "platform/application.h"
#include "platform/window.h"
#include "shell/globals.h"
#include "shell/menu_bar.h"
#include "shell/start_up.h"
#include "support/sim_fixture.h"
#include "windows/wAbout.h"
#include "windows/wHelp.h"
#include "windows/wPreferences.h"
#include "windows/wSplash.h"

namespace {

// A window in front, reached as the user reaches it: from the title window, or over a game
// begun from it, by a menu command.
struct InFront {
  const char* name;
  bool overAGame;
  const char* command;  // none for the title window itself
  std::type_index window;
};

void PrintTo(const InFront& c, std::ostream* out) {
  *out << c.name << (c.overAGame ? " in front of a game" : " in front");
}

class BeginAgainTest : public SimFixture, public ::testing::WithParamInterface<InFront> {
 protected:
  void SetUp() override {
    SimFixture::SetUp();
    ForgetAllAssets();
    StartUp();
  }

  static bool BeginAgainEnabled() {
    platform::UpdateMenus();
    return MenuItemNamed(MenuBar1::Get(), "FileNewGame").Enabled();
  }
  static wMain* Game() { return static_cast<wMain*>(platform::windows::Current(typeid(wMain))); }
};

// Begin Again belongs to the game window: with any other window in front it is off, chosen
// it does nothing, and a game behind goes on until the game is in front again.
TEST_P(BeginAgainTest, IsDisabledWhileAWindowOtherThanTheGameIsInFront) {
  const InFront c = GetParam();
  wMain* game = nullptr;
  if (c.overAGame) {
    ASSERT_TRUE(sim.Click(wSplash::Get().cvBegin()));
    game = Game();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(BeginAgainEnabled());
  }
  if (c.command) {
    ASSERT_TRUE(sim.Choose(c.command));
  }
  ASSERT_NE(platform::windows::Current(c.window), nullptr);
  ASSERT_EQ(platform::windows::Front(), platform::windows::Current(c.window));

  EXPECT_FALSE(BeginAgainEnabled());
  EXPECT_FALSE(sim.Choose("FileNewGame"));
  EXPECT_EQ(Game(), game);
  EXPECT_EQ(mGlobals.bMainIsOpen, c.overAGame);

  if (!game) return;
  game->Show();
  EXPECT_TRUE(BeginAgainEnabled());
  EXPECT_TRUE(sim.Choose("FileNewGame"));
  EXPECT_EQ(Game(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, BeginAgainTest,
    ::testing::Values(InFront{"TitleWindow", false, nullptr, typeid(wSplash)},
                      InFront{"Preferences", false, "HelpPreferences", typeid(wPreferences)},
                      InFront{"PreferencesOverAGame", true, "HelpPreferences", typeid(wPreferences)},
                      InFront{"AboutOverAGame", true, "HelpAboutQVRoraduDodazizuVozi", typeid(wAbout)},
                      InFront{"HelpOverAGame", true, "HelpQVRoraduDodazizuVoziHelp", typeid(wHelp)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
