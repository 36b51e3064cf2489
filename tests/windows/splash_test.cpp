/*
 * Tests the title window under the simulator. StartUp opens it, so every test begins with it
 * built, the riff playing and its play label pulsing on a 100 ms timer. Level clicks are checked
 * against Look values written out here, and sounds and speech against the simulator's logs. Begin
 * is tried with the chime off, where the game window opens at once, and with a chime of set
 * length, where an unseen probe window samples on each 4 ms tick what is playing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "game/wMain.h"
#include "platform/application.h"
#include "platform/color.h"
#include "platform/cursor.h"
#include "platform/timer.h"
#include "shell/globals.h"
#include "shell/menu_bar.h"
#include "shell/start_up.h"
#include "support/sim_fixture.h"
#include "windows/wSplash.h"
#include "windows/wSplash_skill_look.h"

namespace {

// Sound numbers matched against play.number in the simulator log; BeginWithTheChimeTest also gives
// these two their lengths.
constexpr int kChime = 168;
constexpr int kOpeningRiff = 169;

class SplashTest : public SimFixture {
 protected:
  void SetUp() override {
    SimFixture::SetUp();
    StartUp();
  }

  wSplash& splash() { return wSplash::Get(); }

  // Searches the log from its end, so the latest play is returned; null means the number never
  // played, which the chime-off test relies on.
  const platform::sim::Simulator::Playing* LastPlayOf(int number) const {
    const auto& played = sim.SoundsPlayed();
    auto it =
        std::find_if(played.rbegin(), played.rend(), [&](const auto& play) { return play.number == number; });
    return it == played.rend() ? nullptr : &*it;
  }
};

// --- opening ---

// Written out again here, not taken from the window's table, so that a slip in either shows.
using Look = SplashSkillLook;

// Easy's look shows the Easy picture pressed and the Hard picture plain; kHard below is the
// reverse.
const Look kEasy{"easy", "Difficulty: Easy", "Each card will show a word and the computer will say the word.",
                 pEasyDepressed, pHard};
const Look kHard{
    "hard", "Difficulty: Hard",
    "The first card will show a word.  The computer will say a word when the second card is turned.", pEasy,
    pHardDepressed};

// One call checks both texts and both level pictures against one look.
void ExpectShows(wSplash& window, const Look& look) {
  EXPECT_EQ(window.stDifficulty().Text(), look.difficulty);
  EXPECT_EQ(window.stAboutSkill().Text(), look.aboutSkill);
  EXPECT_EQ(window.cvSkillLevel(0).Backdrop(), look.easyPicture());
  EXPECT_EQ(window.cvSkillLevel(1).Backdrop(), look.hardPicture());
}

TEST_F(SplashTest, IsBuiltWithItsDesignAndControlsInOrder) {
  EXPECT_EQ(splash().Backdrop(), pSplash());
  EXPECT_EQ(splash().MenuBar(), MenuBar1::Get());
  EXPECT_EQ(splash().Width(), 1000);
  EXPECT_EQ(splash().Height(), 270);
  EXPECT_EQ(splash().Placement(), platform::Window::PlacementMainScreen);
  EXPECT_EQ(splash().Title(), "");
  EXPECT_FALSE(splash().CloseButton());
  EXPECT_FALSE(splash().MaximizeButton());
  EXPECT_FALSE(splash().Resizeable());
  std::vector<std::string> names;
  for (const auto& control : splash().Controls()) names.push_back(control->Name());
  // cvSkillLevel appears twice, because the two level canvases share a name and are told apart by
  // index.
  EXPECT_EQ(names, (std::vector<std::string>{"cvSkillLevel", "cvSkillLevel", "cvBegin", "stDifficulty",
                                             "stPlay", "stAboutSkill", "tmrPlayFade"}));
  EXPECT_EQ(splash().cvSkillLevel(1).Left(), 621);
  EXPECT_EQ(splash().cvBegin().Backdrop(), pStart());
  // This repeating 100 ms timer drives the pulse tested below.
  EXPECT_EQ(splash().tmrPlayFade().Mode(), platform::Timer::ModeMultiple);
  EXPECT_EQ(splash().tmrPlayFade().Period(), 100);
}

TEST_F(SplashTest, ReopenedAfterAHardChoiceItShowsHard) {
  ASSERT_TRUE(sim.Click(splash().cvSkillLevel(1)));
  splash().Close();
  sim.Advance(0);
  ExpectShows(wSplash::Get(), kHard);
  // The level chosen before closing outlives the window, while the pulse colour starts again at 0.
  EXPECT_EQ(wSplash::Get().iPlayColor, 0);
}

TEST_F(SplashTest, EveryOpeningWithMusicOnPlaysTheRiffAtFifty) {
  splash().Close();
  sim.Advance(0);
  wSplash::Get();
  const auto& played = sim.SoundsPlayed();
  // Two plays: one from StartUp's opening and one from this reopening, which the next line checks
  // at volume 50.
  ASSERT_EQ(std::count_if(played.begin(), played.end(), [](auto& p) { return p.number == kOpeningRiff; }), 2);
  EXPECT_EQ(LastPlayOf(kOpeningRiff)->volume, 50);
}

TEST_F(SplashTest, TextSizesFollowTheBaseSize) {
  splash().Close();
  sim.Advance(0);
  // With a base of 14, both labels get 20 and the longer explanation gets 12.
  mGlobals.iTheFontSize = 14;
  wSplash& reopened = wSplash::Get();
  EXPECT_EQ(reopened.stDifficulty().TextSize(), 20);
  EXPECT_EQ(reopened.stPlay().TextSize(), 20);
  EXPECT_EQ(reopened.stAboutSkill().TextSize(), 12);
}

// --- choosing a level ---

TEST_F(SplashTest, ChoosingALevelSetsItShowsItAndSpeaksItWhateverTheSoundSwitch) {
  mGlobals.bSoundOn = false;
  const struct {
    int index;
    const Look& look;
  } clicks[] = {{1, kHard}, {1, kHard}, {0, kEasy}, {0, kEasy}};
  std::vector<std::string> expectedSpeech;
  for (const auto& click : clicks) {
    int easyRefreshes = splash().cvSkillLevel(0).RefreshCount();
    int hardRefreshes = splash().cvSkillLevel(1).RefreshCount();
    ASSERT_TRUE(sim.Click(splash().cvSkillLevel(click.index)));
    expectedSpeech.push_back(click.look.skill);
    EXPECT_EQ(mGlobals.sSkill, click.look.skill);
    ExpectShows(splash(), click.look);
    EXPECT_EQ(splash().cvSkillLevel(0).RefreshCount(), easyRefreshes + 1);
    EXPECT_EQ(splash().cvSkillLevel(1).RefreshCount(), hardRefreshes + 1);
  }
  EXPECT_EQ(sim.SpokenTexts(), expectedSpeech);
  // No utterance cuts off one already being spoken.
  for (const auto& utterance : sim.Spoken()) EXPECT_FALSE(utterance.interrupt);
}

TEST_F(SplashTest, TheClickablePicturesShowTheFingerWhileTheMouseIsOverThem) {
  for (platform::Canvas* canvas :
       {&splash().cvSkillLevel(0), &splash().cvSkillLevel(1), &splash().cvBegin()}) {
    sim.Enter(*canvas);
    EXPECT_EQ(canvas->MouseCursor(), platform::Cursor::FingerPointer);
    sim.Exit(*canvas);
    EXPECT_EQ(canvas->MouseCursor(), platform::Cursor::StandardPointer);
  }
  // The window itself sets no cursor; only the three canvases change it while the mouse is over
  // them.
  EXPECT_FALSE(splash().MouseCursor().has_value());
}

// --- the pulse ---

TEST_F(SplashTest, PlayPulsesThroughFiveGreysAndBlackNeverReachingWhite) {
  // Each 100 ms tick adds 50, and the step after 250 gives 0 instead of 300.
  const int greys[] = {50, 100, 150, 200, 250, 0, 50, 100};
  for (int grey : greys) {
    int refreshes = splash().stPlay().RefreshCount();
    sim.Advance(100);
    EXPECT_EQ(splash().iPlayColor, grey);
    EXPECT_EQ(splash().stPlay().TextColor(), platform::RGB(grey, grey, grey));
    // Each tick refreshes the label exactly once.
    EXPECT_EQ(splash().stPlay().RefreshCount(), refreshes + 1);
  }
}

// --- Begin ---

// Begin gives the shared chime no volume of its own: the first Begin of a run sounds it at the
// platform's default, a later one at whatever the game window set last.
TEST_F(SplashTest, BeginSoundsTheChimeAtTheVolumeItWasLastGiven) {
  mGlobals.bSoundOn = true;
  ASSERT_TRUE(sim.Click(splash().cvBegin()));
  ASSERT_NE(LastPlayOf(kChime), nullptr);
  EXPECT_EQ(LastPlayOf(kChime)->volume, 100);

  sndRegSuccess()->Volume(75);  // as the first card of a try on Hard leaves it
  // FileNewGame brings the title window back for a second Begin.
  ASSERT_TRUE(sim.Choose("FileNewGame"));
  ASSERT_TRUE(sim.Click(wSplash::Get().cvBegin()));
  EXPECT_EQ(LastPlayOf(kChime)->volume, 75);
}

TEST_F(SplashTest, BeginWithSoundEffectsOffGoesStraightToTheGame) {
  mGlobals.bSoundOn = false;
  ASSERT_TRUE(sim.Click(splash().cvBegin()));
  EXPECT_EQ(LastPlayOf(kChime), nullptr);
  EXPECT_TRUE(mGlobals.bMainIsOpen);
  EXPECT_FALSE(mGlobals.bSplashIsOpen);
  EXPECT_EQ(platform::windows::Current(typeid(wSplash)), nullptr);
  EXPECT_EQ(platform::windows::Front(), platform::windows::Current(typeid(wMain)));
}

// An unseen window whose timer notes, on every tick, what plays and whether a game is open;
// ticks come from the background-task hook while Begin waits.
class wProbe : public platform::Window {
 public:
  struct Sample {
    bool chime, riff, game;
    // Stored as a raw pointer, so it can be compared with pStart().get().
    const platform::Picture* begin;  // what the Begin button shows, while the title window stands
  };
  std::vector<Sample> samples;

  // Kept hidden; only its timer matters.
  void Layout() override { Visible(false); }
  void CreateControls() override {
    auto& tick = Add<platform::Timer>("tmrProbe");
    // At 4 ms a 900 ms chime gets about 225 samples, which the first chime test bounds from below.
    tick.Period(4);
    tick.Mode(platform::Timer::ModeMultiple);
    tick.Action = [this] {
      // Looked up on every tick, because the title window closes partway through Begin; its
      // absence gives a null picture.
      auto* title = static_cast<wSplash*>(platform::windows::Current(typeid(wSplash)));
      samples.push_back({sndRegSuccess()->IsPlaying(), sndOpeningRiff22058mono()->IsPlaying(),
                         platform::windows::Current(typeid(wMain)) != nullptr,
                         title ? title->cvBegin().Backdrop().get() : nullptr});
    };
  }
};

class BeginWithTheChimeTest : public SplashTest {
 protected:
  void SetUp() override {
    // Set before SplashTest::SetUp so the riff played by StartUp already has them: 60000 ms keeps
    // it going until Begin, and 900 ms gives the chime enough ticks.
    sim.Resources().SetSound(kOpeningRiff, 60000);  // still playing when Begin is pressed
    sim.Resources().SetSound(kChime, 900);
    SplashTest::SetUp();
  }
};

TEST_F(BeginWithTheChimeTest, TheRiffPlaysOnUnderTheChimeAndStopsBeforeTheGameWindowIsMade) {
  wProbe& probe = platform::WindowInstance<wProbe>();
  std::int64_t pressedAt = sim.Now();
  ASSERT_TRUE(sim.Click(splash().cvBegin()));
  const auto* chime = LastPlayOf(kChime);
  ASSERT_NE(chime, nullptr);
  // The chime starts at the moment of the press, not after a delay.
  EXPECT_EQ(chime->at, pressedAt);
  int chimeTicks = 0, gameTicks = 0;
  // Every tick with the chime must also have the riff and no game, and every tick with a game must
  // have neither sound, so the riff stops before the game window is made.
  for (const auto& sample : probe.samples) {
    if (sample.chime) {
      ++chimeTicks;
      EXPECT_TRUE(sample.riff);
      EXPECT_FALSE(sample.game);
    }
    if (sample.game) {
      ++gameTicks;
      EXPECT_FALSE(sample.riff);
      EXPECT_FALSE(sample.chime);
    }
  }
  // 900 / 4 - 1 = 224 ticks, the chime's whole length at 4 ms with one tick allowed to fall at an
  // edge.
  EXPECT_GE(chimeTicks, 900 / 4 - 1);
  EXPECT_FALSE(sndOpeningRiff22058mono()->IsPlaying());
  EXPECT_TRUE(mGlobals.bMainIsOpen);
  EXPECT_FALSE(mGlobals.bSplashIsOpen);
}

TEST_F(BeginWithTheChimeTest, BeginShowsThePressedLookUntilTheMouseIsReleased) {
  wProbe& probe = platform::WindowInstance<wProbe>();
  platform::Canvas& begin = splash().cvBegin();
  // Down and up are delivered apart, so the pressed look can be checked while the button is held.
  begin.DeliverMouseDown(1, 1);
  sim.Advance(300);  // held down
  EXPECT_EQ(begin.Backdrop(), pStartDepressed());
  // Only ticks after the release are kept, and by the time the chime plays the button must show
  // pStart again.
  probe.samples.clear();
  begin.DeliverMouseUp(1, 1);
  int chimeTicks = 0;
  for (const auto& sample : probe.samples) {
    if (!sample.chime) continue;
    ++chimeTicks;
    EXPECT_EQ(sample.begin, pStart().get());
  }
  EXPECT_GT(chimeTicks, 0);
}

// The riff is stopped whatever the music switch says now: music switched off while the riff
// plays leaves it playing until Begin.
TEST_F(BeginWithTheChimeTest, BeginStopsTheRiffEvenWithMusicSwitchedOffMeanwhile) {
  ASSERT_TRUE(sndOpeningRiff22058mono()->IsPlaying());
  mGlobals.bBackgroundSoundOn = false;
  ASSERT_TRUE(sim.Click(splash().cvBegin()));
  EXPECT_FALSE(sndOpeningRiff22058mono()->IsPlaying());
  EXPECT_TRUE(mGlobals.bMainIsOpen);
}

TEST_F(SplashTest, TheAboutHelpAndPreferencesCommandsStayEnabledDuringAGame) {
  ASSERT_TRUE(sim.Click(splash().cvBegin()));
  // Refreshes the menu states now that the game window is in front, before they are read.
  platform::UpdateMenus();
  for (const char* name :
       {"HelpAboutQVRoraduDodazizuVozi", "HelpQVRoraduDodazizuVoziHelp", "HelpPreferences"})
    EXPECT_TRUE(MenuItemNamed(MenuBar1::Get(), name).Enabled()) << name;
}

}  // namespace
