/*
 * Tests through the menu commands, after a full start-up, that choosing About or Help again brings
 * the open window forward with its state intact, and that after a close the same command opens a
 * fresh window.
 */
#include <gtest/gtest.h>

#include <string>

#include "assets/assets.h"
#include "shell/globals.h"
#include "shell/start_up.h"
#include "support/sim_fixture.h"
#include "windows/wAbout.h"
#include "windows/wHelp.h"

namespace {

const char* const kAboutCommand = "HelpAboutQVRoraduDodazizuVozi";
const char* const kHelpCommand = "HelpQVRoraduDodazizuVoziHelp";

// The About and Help windows as the user reaches them: the program started, then a menu
// command chosen.
class AboutHelpMenusTest : public SimFixture {
 protected:
  // Assets are forgotten before StartUp so that each test's resource texts are read anew.
  void SetUp() override {
    SimFixture::SetUp();
    ForgetAllAssets();
    StartUp();
  }

  // Looks up the open window of type W by its type id; the tests check the result for null.
  template <class W>
  W* Current() {
    return static_cast<W*>(platform::windows::Current(typeid(W)));
  }
};

TEST_F(AboutHelpMenusTest, AboutAgainBringsTheOpenWindowWithoutOpeningItAgain) {
  ASSERT_TRUE(sim.Choose(kAboutCommand));
  wAbout* about = Current<wAbout>();
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(mGlobals.bAboutIsOpen);
  EXPECT_EQ(about->stTitle().TextSize(), 18);  // from the base size the start-up set
  about->stTitle().Text("changed while open");
  // Another window is brought forward so that the later front check shows About was raised.
  ASSERT_TRUE(sim.Choose("HelpPreferences"));

  ASSERT_TRUE(sim.Choose(kAboutCommand));
  EXPECT_EQ(Current<wAbout>(), about);
  EXPECT_EQ(platform::windows::Front(), about);
  EXPECT_EQ(about->stTitle().Text(), "changed while open");

  ASSERT_TRUE(sim.RequestClose(*about));
  EXPECT_FALSE(mGlobals.bAboutIsOpen);
  ASSERT_TRUE(sim.Choose(kAboutCommand));
  // A freshly made window shows its designed title again, not the edited text.
  EXPECT_EQ(Current<wAbout>()->stTitle().Text(), "Quindle's Vader Azava Zezu version 1.0.2 ");
}

TEST_F(AboutHelpMenusTest, HelpAgainKeepsTheShownTopicAndAfterACloseOpensOnTheIntroduction) {
  sim.Resources().SetText(186, "introduction");
  sim.Resources().SetText(179, "other titles");
  ASSERT_TRUE(sim.Choose(kHelpCommand));
  wHelp* help = Current<wHelp>();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->EditField1().Text(), "introduction");
  EXPECT_EQ(help->EditField1().TextFont(), mGlobals.sTheFont);
  // Shows the topic set as text 179, so keeping it after Help is chosen again proves the window
  // was not rebuilt.
  ASSERT_TRUE(sim.Click(help->Link("StaticText9")));
  ASSERT_TRUE(sim.Choose(kAboutCommand));

  ASSERT_TRUE(sim.Choose(kHelpCommand));
  EXPECT_EQ(Current<wHelp>(), help);
  EXPECT_EQ(platform::windows::Front(), help);
  EXPECT_EQ(help->EditField1().Text(), "other titles");

  ASSERT_TRUE(sim.RequestClose(*help));
  EXPECT_FALSE(mGlobals.bHelpIsOpen);
  ASSERT_TRUE(sim.Choose(kHelpCommand));
  EXPECT_EQ(Current<wHelp>()->EditField1().Text(), "introduction");
}

}  // namespace
