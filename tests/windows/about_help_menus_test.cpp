#include <gtest/gtest.h>

#include "platform/application.h"
#include "shell/globals.h"
#include "shell/menu_bar.h"
#include "support/sim_fixture.h"
#include "windows/wAbout.h"
#include "windows/wHelp.h"

namespace {

// Stands in for the game window: the one window that answers Begin Again.
class wGameStandIn : public platform::Window {
 public:
  void Layout() override { MenuBar(MenuBar1::Get()); }
  void AddMenuHandlers() override {
    AddMenuHandler("FileNewGame", [this] {
      ++beginAgainCount;
      return false;
    });
  }
  int beginAgainCount = 0;
};

struct AuxWindow {
  const char* name;
  platform::Window& (*open)();
};

class BeginAgainTest : public SimFixture, public ::testing::WithParamInterface<AuxWindow> {};

TEST_P(BeginAgainTest, IsDisabledWhileTheWindowIsInFront) {
  auto& game = platform::WindowInstance<wGameStandIn>();
  ASSERT_TRUE(sim.Choose("FileNewGame"));
  ASSERT_EQ(game.beginAgainCount, 1);

  platform::Window& aux = GetParam().open();
  ASSERT_EQ(platform::windows::Front(), &aux);
  EXPECT_FALSE(sim.Choose("FileNewGame"));
  EXPECT_FALSE(MenuItemNamed(MenuBar1::Get(), "FileNewGame").Enabled());
  EXPECT_EQ(game.beginAgainCount, 1);

  game.Show();
  EXPECT_TRUE(sim.Choose("FileNewGame"));
  EXPECT_EQ(game.beginAgainCount, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, BeginAgainTest,
    ::testing::Values(AuxWindow{"About", []() -> platform::Window& { return wAbout::Get(); }},
                      AuxWindow{"Help", []() -> platform::Window& { return wHelp::Get(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
