/*
 * Checks the menu commands that belong to the whole application once StartUp has run, with the
 * title window in front at the start of each test. The three Help commands and Quit stay enabled
 * whether the title window or the preferences window is in front. Each command brings its own
 * window forward and reuses that window when chosen again. A closed preferences window is replaced
 * by a new one and tracked by bPreferencesIsOpen, and Quit closes every window.
 */
#include <gtest/gtest.h>

#include <string>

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

const char* const kApplicationCommands[] = {"HelpAboutQVRoraduDodazizuVozi", "HelpQVRoraduDodazizuVoziHelp",
                                            "HelpPreferences"};

class AppMenuTest : public SimFixture {
 protected:
  void SetUp() override {
    SimFixture::SetUp();
    StartUp();
  }

  // Menus are updated before the item is read, so its enabled state matches the window now in
  // front and not the state left by an earlier command.
  bool Enabled(const char* name) {
    platform::UpdateMenus();
    return MenuItemNamed(MenuBar1::Get(), name).Enabled();
  }

  void ExpectApplicationCommandsEnabled() {
    for (const char* name : kApplicationCommands) EXPECT_TRUE(Enabled(name)) << name;
    EXPECT_TRUE(Enabled("FileQuit"));
  }
};

TEST_F(AppMenuTest, WithTheTitleOrThePreferencesWindowInFrontTheApplicationsCommandsAreEnabled) {
  ASSERT_EQ(platform::windows::Front(), &wSplash::Get());
  ExpectApplicationCommandsEnabled();
  ASSERT_TRUE(sim.Choose("HelpPreferences"));
  ASSERT_EQ(platform::windows::Front(), &wPreferences::Get());
  ExpectApplicationCommandsEnabled();
}

TEST_F(AppMenuTest, EachCommandShowsItsWindowInFrontAndAgainBringsTheSameOne) {
  struct Command {
    const char* name;
    platform::Window* (*current)();
  };
  const Command commands[] = {
      {"HelpAboutQVRoraduDodazizuVozi", [] { return platform::windows::Current(typeid(wAbout)); }},
      {"HelpQVRoraduDodazizuVoziHelp", [] { return platform::windows::Current(typeid(wHelp)); }},
      {"HelpPreferences", [] { return platform::windows::Current(typeid(wPreferences)); }},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command.name);
    ASSERT_TRUE(sim.Choose(command.name));
    platform::Window* shown = command.current();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(platform::windows::Front(), shown);
    // Putting the title window back in front makes the second Choose prove that the command raises
    // the window it already made, instead of relying on that window still being in front.
    wSplash::Get().Show();
    ASSERT_TRUE(sim.Choose(command.name));
    EXPECT_EQ(command.current(), shown);
    EXPECT_EQ(platform::windows::Front(), shown);
  }
  // The title window and one window per command, with none added by the second choice, make four.
  // For example: splash, about, help, preferences.
  EXPECT_EQ(platform::windows::Open().size(), 4u);
}

TEST_F(AppMenuTest, AfterItClosedTheCommandOpensAFreshWindow) {
  ASSERT_TRUE(sim.Choose("HelpPreferences"));
  EXPECT_TRUE(mGlobals.bPreferencesIsOpen);
  // The close request goes through the window's own close path, which the test expects to clear
  // the open flag and drop the window so that Current finds none.
  ASSERT_TRUE(sim.RequestClose(wPreferences::Get()));
  EXPECT_FALSE(mGlobals.bPreferencesIsOpen);
  EXPECT_EQ(platform::windows::Current(typeid(wPreferences)), nullptr);
  ASSERT_TRUE(sim.Choose("HelpPreferences"));
  EXPECT_TRUE(mGlobals.bPreferencesIsOpen);
  EXPECT_NE(platform::windows::Current(typeid(wPreferences)), nullptr);
}

TEST_F(AppMenuTest, QuitFromTheTitleWindowEndsTheRun) {
  ASSERT_TRUE(sim.Choose("FileQuit"));
  EXPECT_TRUE(sim.HasQuit());
  EXPECT_FALSE(mGlobals.bSplashIsOpen);
  EXPECT_TRUE(platform::windows::Open().empty());
}

}  // namespace
