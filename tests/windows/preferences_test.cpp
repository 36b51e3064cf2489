/*
 * Drives the Preferences window through the simulator fixture, with StartUp run in every SetUp, so
 * the title window and its opening riff are already up when a test opens the window through the
 * HelpPreferences menu command. Tests toggle the two check boxes, then read back the global
 * switches in mGlobals, the sounds the simulator logged, and the file written into the fixture's
 * configDir. Opening ticks the boxes from the switches and writes nothing. Closing after a box was
 * used writes the file, and a parameterised suite checks its exact bytes for all four switch
 * combinations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "game/wMain.h"
#include "platform/application.h"
#include "shell/globals.h"
#include "shell/menu_bar.h"
#include "shell/start_up.h"
#include "support/sim_fixture.h"
#include "windows/wPreferences.h"
#include "windows/wSplash.h"

namespace fs = std::filesystem;

namespace {

// Number matched against play.number in the simulator's log when PlaysOf counts this track's
// plays.
constexpr int kWesternSwing = 171;

// Binary mode keeps each "\n" as one byte, so the text can be compared exactly; a file that cannot
// be opened reads as an empty string.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PreferencesTest : public SimFixture {
 protected:
  void SetUp() override {
    SimFixture::SetUp();
    StartUp();
  }

  // EXPECT rather than ASSERT, because gtest's ASSERT macros need a void function and this one
  // returns a reference.
  wPreferences& OpenPreferences() {
    EXPECT_TRUE(sim.Choose("HelpPreferences"));
    return wPreferences::Get();
  }

  // RequestClose takes the same close path that saves; Advance(0) then runs whatever is due at the
  // current simulated time before the test checks the file or the open flag.
  void ClosePreferences() {
    ASSERT_TRUE(sim.RequestClose(wPreferences::Get()));
    sim.Advance(0);
  }

  fs::path PreferencesFile() const { return configDir / "QVSWGPreferences1x"; }

  // Counting before and after an Advance shows whether the track was started again in between.
  int PlaysOf(int number) const {
    return static_cast<int>(std::count_if(sim.SoundsPlayed().begin(), sim.SoundsPlayed().end(),
                                          [&](const auto& play) { return play.number == number; }));
  }

  // Begin without the chime: the game window opens at once.
  void BeginAGame() {
    // The sound switch is put back after the click, so the test's own setting still holds once the
    // game is running.
    bool sound = mGlobals.bSoundOn;
    mGlobals.bSoundOn = false;
    ASSERT_TRUE(sim.Click(wSplash::Get().cvBegin()));
    mGlobals.bSoundOn = sound;
    ASSERT_TRUE(mGlobals.bMainIsOpen);
  }
};

// --- the window and its open event ---

TEST_F(PreferencesTest, IsBuiltWithItsDesignAndControlsInOrder) {
  wPreferences& window = OpenPreferences();
  EXPECT_EQ(window.Title(), "Preferences");
  EXPECT_EQ(window.Width(), 400);
  EXPECT_EQ(window.Height(), 140);
  EXPECT_TRUE(window.CloseButton());
  EXPECT_FALSE(window.MaximizeButton());
  EXPECT_FALSE(window.Resizeable());
  EXPECT_EQ(window.MenuBar(), MenuBar1::Get());
  std::vector<std::string> names;
  for (const auto& control : window.Controls()) names.push_back(control->Name());
  // Compared in the order Controls() yields them, so a reordering fails as well as a rename.
  EXPECT_EQ(names, (std::vector<std::string>{"cbBackgroundMusic", "cbSounds", "Canvas1"}));
  EXPECT_EQ(window.cbBackgroundMusic().Caption(), "Background Music");
  EXPECT_EQ(window.cbSounds().Caption(), "Sounds");
  EXPECT_EQ(window.cbSounds().Top(), 72);
  EXPECT_EQ(window.Canvas1().Backdrop(), pCowgirl());
  for (auto* box : {&window.cbBackgroundMusic(), &window.cbSounds()}) {
    EXPECT_EQ(box->TextFont(), "Geneva");
    EXPECT_EQ(box->TextSize(), 18);
  }
}

TEST_F(PreferencesTest, OpeningTicksTheBoxesOfTheSwitchesThatAreOnAndChangesNothing) {
  // All four combinations of the two switches. Each pass opens and closes the window without using
  // a box, so no file may appear.
  const struct { bool music, sound; } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.music) + std::to_string(c.sound));
    mGlobals.bBackgroundSoundOn = c.music;
    mGlobals.bSoundOn = c.sound;
    wPreferences& window = OpenPreferences();
    EXPECT_TRUE(mGlobals.bPreferencesIsOpen);
    EXPECT_EQ(window.cbBackgroundMusic().Value(), c.music);
    EXPECT_EQ(window.cbSounds().Value(), c.sound);
    ClosePreferences();
    EXPECT_FALSE(mGlobals.bPreferencesIsOpen);
    EXPECT_FALSE(fs::exists(PreferencesFile()));
  }
}

TEST_F(PreferencesTest, TheBoxesFollowTheBaseFontSize) {
  // A base of 14 gives 20 for both boxes, against the 18 that the default base gives in the first
  // test.
  mGlobals.iTheFontSize = 14;
  wPreferences& window = OpenPreferences();
  EXPECT_EQ(window.cbBackgroundMusic().TextSize(), 20);
  EXPECT_EQ(window.cbSounds().TextSize(), 20);
}

TEST_F(PreferencesTest, ChoosingTheCommandAgainKeepsTheOpenWindowAsItIs) {
  wPreferences& window = OpenPreferences();
  // The toggle comes before the second choice, so a rebuilt window or boxes reloaded from the
  // switches would show as a ticked Sounds box.
  ASSERT_TRUE(sim.Toggle(window.cbSounds()));
  EXPECT_EQ(&OpenPreferences(), &window);
  EXPECT_FALSE(window.cbSounds().Value());
  EXPECT_FALSE(mGlobals.bSoundOn);
}

// --- the boxes ---

TEST_F(PreferencesTest, TheMusicBoxStopsBothGameTracksButNotTheRiffAndMakesNoGameWindow) {
  // The riff from StartUp is still playing here; the music box must stop both game tracks and
  // leave the riff alone.
  ASSERT_TRUE(sndOpeningRiff22058mono()->IsPlaying());
  sndWesternSwing22058mono()->Play();
  sndStraightCountry22058mono()->Play();
  wPreferences& window = OpenPreferences();
  ASSERT_TRUE(sim.Toggle(window.cbBackgroundMusic()));
  EXPECT_FALSE(mGlobals.bBackgroundSoundOn);
  EXPECT_FALSE(sndWesternSwing22058mono()->IsPlaying());
  EXPECT_FALSE(sndStraightCountry22058mono()->IsPlaying());
  EXPECT_TRUE(sndOpeningRiff22058mono()->IsPlaying());
  // Current returns null when no wMain exists, so neither toggle created a game window.
  EXPECT_EQ(platform::windows::Current(typeid(wMain)), nullptr);
  ASSERT_TRUE(sim.Toggle(window.cbBackgroundMusic()));
  EXPECT_TRUE(mGlobals.bBackgroundSoundOn);
  EXPECT_EQ(platform::windows::Current(typeid(wMain)), nullptr);
}

TEST_F(PreferencesTest, TheSoundsBoxSetsTheSwitchAndStopsNothing) {
  // An effect that is already playing keeps playing, because the Sounds box only changes the
  // switch.
  sndRegSuccess()->Play();
  wPreferences& window = OpenPreferences();
  ASSERT_TRUE(sim.Toggle(window.cbSounds()));
  EXPECT_FALSE(mGlobals.bSoundOn);
  EXPECT_TRUE(sndRegSuccess()->IsPlaying());
  EXPECT_TRUE(mGlobals.bBackgroundSoundOn);
  ASSERT_TRUE(sim.Toggle(window.cbSounds()));
  EXPECT_TRUE(mGlobals.bSoundOn);
}

TEST_F(PreferencesTest, DuringAGameTheMusicBoxSilencesTheTrackAndTickedAgainRestartsItWithinTwoSeconds) {
  BeginAGame();
  ASSERT_TRUE(sndWesternSwing22058mono()->IsPlaying());
  wPreferences& window = OpenPreferences();
  ASSERT_TRUE(sim.Toggle(window.cbBackgroundMusic()));
  // Unticked during a game, the box clears the game window's restart flag, and ten simulated
  // seconds later no new play has been logged.
  EXPECT_FALSE(wMain::Get().bRestartMusic);
  EXPECT_FALSE(sndWesternSwing22058mono()->IsPlaying());
  int plays = PlaysOf(kWesternSwing);
  sim.Advance(10000);
  EXPECT_EQ(PlaysOf(kWesternSwing), plays);

  // Ticked again, the flag is set and a new play is logged within 2000 ms, at volume 40.
  ASSERT_TRUE(sim.Toggle(window.cbBackgroundMusic()));
  EXPECT_TRUE(wMain::Get().bRestartMusic);
  ASSERT_TRUE(sim.AdvanceUntil([&] { return PlaysOf(kWesternSwing) > plays; }, 2000));
  const auto& play = sim.SoundsPlayed().back();
  EXPECT_EQ(play.number, kWesternSwing);
  EXPECT_EQ(play.volume, 40);
}

// --- the file written on closing ---

struct WriteCase {
  // The switch values to end with, and the exact file text they must produce.
  bool music, sound;
  const char* text;
};

// gtest prints a failing parameter with this, instead of dumping the struct's raw bytes.
void PrintTo(const WriteCase& c, std::ostream* out) {
  *out << "music " << (c.music ? "on" : "off") << ", sound " << (c.sound ? "on" : "off");
}

class PreferencesWriteTest : public PreferencesTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(PreferencesWriteTest, ClosingAfterTheBoxesWereUsedWritesThemByteForByte) {
  // Open with the opposite values so that both boxes are used once.
  mGlobals.bBackgroundSoundOn = !GetParam().music;
  // Starting from the opposite values means each box is used exactly once to reach the wanted
  // state.
  mGlobals.bSoundOn = !GetParam().sound;
  wPreferences& window = OpenPreferences();
  ASSERT_TRUE(sim.Toggle(window.cbBackgroundMusic()));
  ASSERT_TRUE(sim.Toggle(window.cbSounds()));
  ClosePreferences();
  EXPECT_EQ(ReadAll(PreferencesFile()), GetParam().text);
  // With a writable config folder the file goes only there and nothing is written to dataDir.
  EXPECT_FALSE(fs::exists(dataDir / "QVSWGPreferences1x"));
}

INSTANTIATE_TEST_SUITE_P(Files, PreferencesWriteTest,
                         ::testing::Values(WriteCase{true, true, "backgroundmusic:on\nsound:on\n"},
                                           WriteCase{true, false, "backgroundmusic:on\nsound:off\n"},
                                           WriteCase{false, true, "backgroundmusic:off\nsound:on\n"},
                                           WriteCase{false, false, "backgroundmusic:off\nsound:off\n"}),
                         [](const auto& info) {
                           // Makes test names such as MusicOffSoundOn for {false, true, ...}.
                           return std::string(info.param.music ? "MusicOn" : "MusicOff") +
                                  (info.param.sound ? "SoundOn" : "SoundOff");
                         });

TEST_F(PreferencesTest, ABoxUsedTwiceStillWritesTheFileWithTheCurrentValues) {
  std::ofstream(PreferencesFile()) << "backgroundmusic:off\nsound:off\n";  // stale: not what the switches say
  wPreferences& window = OpenPreferences();
  ASSERT_TRUE(sim.Toggle(window.cbBackgroundMusic()));
  ASSERT_TRUE(sim.Toggle(window.cbBackgroundMusic()));
  ClosePreferences();
  // Two toggles bring the music box back to on, but using it still counts as a change, so the
  // stale file is rewritten with the current on/on values.
  EXPECT_EQ(ReadAll(PreferencesFile()), "backgroundmusic:on\nsound:on\n");
}

TEST_F(PreferencesTest, QuittingWithTheWindowOpenSavesTheChange) {
  wPreferences& window = OpenPreferences();
  ASSERT_TRUE(sim.Toggle(window.cbSounds()));
  // Quitting with the window open closes it through the same saving path, so the open flag ends
  // false and the change is on disk.
  ASSERT_TRUE(sim.Choose("FileQuit"));
  EXPECT_TRUE(sim.HasQuit());
  EXPECT_FALSE(mGlobals.bPreferencesIsOpen);
  EXPECT_EQ(ReadAll(PreferencesFile()), "backgroundmusic:on\nsound:off\n");
}

}  // namespace
