/*
 * Checks how a run starts and ends. StartUp must open only the title window, set from the state
 * the open event left, with its texts, fonts and skill buttons, and play the opening riff once at
 * volume 50. With music off in the preferences, the riff does not play. The open event also checks
 * the system version, showing one message and asking once to quit only in the refused cases, and
 * sets its globals either way. RunProgram and EndOfRun must let go of the menu bar, the media and
 * the string globals. An error that escapes start-up must be reported once, both to standard error
 * and to the platform.
 */
#include "shell/start_up.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "assets/assets.h"
#include "platform/application.h"
#include "shell/app.h"
#include "shell/globals.h"
#include "shell/menu_bar.h"
#include "support/sim_fixture.h"
#include "windows/wSplash.h"

namespace {

// Sound number matched against each recorded play, and removed from the simulated resources to
// make start-up fail.
constexpr int kOpeningRiff = 169;

class StartUpTest : public SimFixture {
 protected:
  // Writes into the fixture's config folder under the file name the open event reads.
  void WritePreferences(const std::string& text) { std::ofstream(configDir / "QVSWGPreferences1x") << text; }

  int RiffPlays() const {
    return static_cast<int>(std::count_if(sim.SoundsPlayed().begin(), sim.SoundsPlayed().end(),
                                          [](const auto& play) { return play.number == kOpeningRiff; }));
  }
};

TEST_F(StartUpTest, TheTitleWindowOpensOnTheStateThatTheApplicationsOpenEventSet) {
  StartUp();
  wSplash& splash = wSplash::Get();
  EXPECT_TRUE(mGlobals.bSplashIsOpen);
  EXPECT_EQ(splash.stDifficulty().Text(), "Difficulty: Easy");
  EXPECT_EQ(splash.stAboutSkill().Text(), "Each card will show a word and the computer will say the word.");
  EXPECT_EQ(splash.cvSkillLevel(0).Backdrop(), pEasyDepressed());
  // Easy is the starting skill, so its button shows the pressed picture while the hard button
  // shows the plain one.
  EXPECT_EQ(splash.cvSkillLevel(1).Backdrop(), pHard());
  for (auto* text : {&splash.stDifficulty(), &splash.stPlay(), &splash.stAboutSkill()})
    EXPECT_EQ(text->TextFont(), "Geneva");
  EXPECT_EQ(splash.stDifficulty().TextSize(), 18);
  EXPECT_EQ(splash.stPlay().TextSize(), 18);
  EXPECT_EQ(splash.stAboutSkill().TextSize(), 10);
  ASSERT_EQ(RiffPlays(), 1);
  // The riff is the last sound played during start-up, and its volume is checked.
  EXPECT_EQ(sim.SoundsPlayed().back().volume, 50);
  EXPECT_EQ(platform::windows::Open().size(), 1u);
}

TEST_F(StartUpTest, WithMusicOffTheTitleWindowOpensSilently) {
  WritePreferences("backgroundmusic:off\nsound:on\n");
  StartUp();
  EXPECT_TRUE(mGlobals.bSplashIsOpen);
  EXPECT_EQ(RiffPlays(), 0);
}

TEST_F(StartUpTest, AFreshRunStartsFromTheDocumentedValues) {
  StartUp();
  EXPECT_EQ(mGlobals.sSkill, "easy");
  EXPECT_EQ(mGlobals.iScore, 0);
  EXPECT_EQ(mGlobals.iGameboardSelected, 7);
  EXPECT_TRUE(mGlobals.bTileAnimation);
  EXPECT_TRUE(mGlobals.bSoundOn);
  EXPECT_TRUE(mGlobals.bBackgroundSoundOn);
  EXPECT_EQ(mGlobals.sTheFont, "Geneva");
  EXPECT_EQ(mGlobals.iTheFontSize, 12);
  EXPECT_FALSE(mGlobals.bMainIsOpen);
  EXPECT_FALSE(mGlobals.bAboutIsOpen);
  EXPECT_FALSE(mGlobals.bHelpIsOpen);
  EXPECT_FALSE(mGlobals.bPreferencesIsOpen);
}

// --- the operating-system check ---

struct VersionCase {
  const char* name;
  std::optional<std::int32_t> version;
  bool refused;
};

void PrintTo(const VersionCase& c, std::ostream* out) { *out << c.name; }

class SystemVersionTest : public SimFixture, public ::testing::WithParamInterface<VersionCase> {};

// Runs only the open event on a new application instance with the simulated system version,
// leaving out the title window.
TEST_P(SystemVersionTest, OnlyAReadableVersionBelowTenFourShowsTheMessageAndAsksToQuit) {
  sim.SystemVersion(GetParam().version);
  NewAppInstance();
  platform::RaiseApplicationOpen();
  if (GetParam().refused) {
    ASSERT_EQ(sim.MessageBoxes().size(), 1u);
    EXPECT_EQ(
        sim.MessageBoxes()[0],
        "This program requires Mac OS X 10.4 or higher.\n"
        "Versions of this program for other and older operating systems may be found on the product web "
        "site at " PRODUCT_WEB_ADDRESS);
    // The one quit request carries exit code 0.
    EXPECT_EQ(sim.QuitRequests(), std::vector<int>{0});
  } else {
    EXPECT_TRUE(sim.MessageBoxes().empty());
    EXPECT_TRUE(sim.QuitRequests().empty());
  }
  // The rest of the open event runs either way.
  EXPECT_EQ(mGlobals.sSkill, "easy");
  EXPECT_TRUE(mGlobals.bSoundOn);
  EXPECT_EQ(mGlobals.sTheFont, "Geneva");
}

// Versions 0x1040 and above pass, while 0x1039, 0x0922 and -1 are refused. A query that gives no
// value at all shows no message and asks nothing.
INSTANTIATE_TEST_SUITE_P(
    Versions, SystemVersionTest,
    ::testing::Values(VersionCase{"TenFour", 0x1040, false}, VersionCase{"TenFourOne", 0x1041, false},
                      VersionCase{"TenFiveTwo", 0x1052, false}, VersionCase{"Eleven", 0x1100, false},
                      VersionCase{"TenThreeNine", 0x1039, true}, VersionCase{"Nine", 0x0922, true},
                      VersionCase{"Negative", -1, true}, VersionCase{"QueryFails", std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the whole road on the simulated platform ---

class RunProgramTest : public SimFixture {};

TEST_F(RunProgramTest, AQuitRequestEndsTheLoopAndTheRunReleasesWhatItHeld) {
  sim.SystemVersion(0x1039);  // the check fails, so the open event itself asks to quit
  // A quit the program asked for gives exit code 0. The run then ends with no application
  // registered, no window open and the string globals emptied.
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(sim.HasQuit());
  EXPECT_TRUE(mGlobals.sSkill.empty());
  EXPECT_TRUE(mGlobals.sTheFont.empty());
  EXPECT_EQ(platform::CurrentApplication(), nullptr);
  EXPECT_TRUE(platform::windows::Open().empty());
}

TEST_F(RunProgramTest, TheEndOfTheRunLetsGoOfTheMenuBarTheMediaAndTheStringGlobals) {
  StartUp();
  auto bar = MenuBar1::Get();
  auto riff = sndOpeningRiff22058mono();
  platform::windows::CloseAll();
  EndOfRun();
  // Each released resource is built again on the next call, so a different pointer shows that the
  // old one was let go.
  EXPECT_NE(MenuBar1::Get(), bar);
  EXPECT_NE(sndOpeningRiff22058mono(), riff);
  EXPECT_TRUE(mGlobals.sSkill.empty());
  EXPECT_TRUE(mGlobals.sTheFont.empty());
}

TEST_F(RunProgramTest, AnErrorThatEscapesStartUpIsReportedAndTheRunStillEnds) {
  sim.Resources().RemoveSound(kOpeningRiff);  // music is on, so the title window needs it
  ::testing::internal::CaptureStderr();
  // Without the sound, start-up throws NilObjectException naming the asset. RunProgram still
  // returns, with a nonzero code, and the report lands on standard error.
  int exitCode = RunProgram();
  std::string report = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(exitCode, 0);
  EXPECT_NE(report.find("NilObjectException"), std::string::npos) << report;
  EXPECT_NE(report.find("sndOpeningRiff22058mono"), std::string::npos) << report;
  // The same report goes to the platform, which shows it where it can, once.
  ASSERT_EQ(sim.UnhandledErrorReports().size(), 1u);
  // The platform's copy is the stderr report without its final newline.
  EXPECT_EQ(sim.UnhandledErrorReports()[0] + "\n", report);
  EXPECT_TRUE(platform::windows::Open().empty());
  // Even after the error the run ends normally: no window is left open and the title window's flag
  // is cleared.
  EXPECT_FALSE(mGlobals.bSplashIsOpen);
  EXPECT_TRUE(mGlobals.sSkill.empty());
  EXPECT_TRUE(mGlobals.sTheFont.empty());
}

}  // namespace
