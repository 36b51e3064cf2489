/*
 * Runs platform services against the simulator backend: sound timing, random draws and menu
 * dispatch. The fixture installs its own Simulator before each test, so ResourceFork, Random,
 * DoBackgroundTasks and RegisterApplication all reach it. The tests script the simulator through
 * Resources, ScriptRandom and Choose. They read its clock, hook count, played sounds and quit flag
 * to see the effects.
 */
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/resources.h"
#include "platform/sim/simulator.h"
#include "platform/system.h"
#include "platform/window.h"

namespace {

class PlatformServicesTest : public ::testing::Test {
 protected:
  // SetBackend takes the address of the member, so the backend lives only as long as this fixture.
  void SetUp() override { platform::SetBackend(&sim); }
  platform::sim::Simulator sim;
};

TEST_F(PlatformServicesTest, SoundLastsItsLengthAndTheHookEndsAWaitForIt) {
  // Sound 500 lasts 800 in the same units as sim.Now(), which is then expected to land between 800
  // and 810.
  sim.Resources().SetSound(500, 800);
  auto sound = platform::ResourceFork()->GetSound(500);
  sound->Volume(75);
  sound->Play();
  int passes = 0;
  while (sound->IsPlaying()) {
    platform::DoBackgroundTasks();
    ++passes;
  }
  EXPECT_GE(sim.Now(), 800);
  EXPECT_LE(sim.Now(), 810);
  // Time moves only through the background-task hook here, so each pass of the loop must be one
  // hook call the simulator counted.
  EXPECT_EQ(passes, sim.HookCalls());
  ASSERT_EQ(sim.SoundsPlayed().size(), 1u);
  EXPECT_EQ(sim.SoundsPlayed()[0].volume, 75);
}

TEST_F(PlatformServicesTest, StoppedSoundIsNoLongerPlaying) {
  sim.Resources().SetSound(501, 5000);
  auto sound = platform::ResourceFork()->GetSound(501);
  sound->Play();
  EXPECT_TRUE(sound->IsPlaying());
  sound->Stop();
  EXPECT_FALSE(sound->IsPlaying());
}

TEST_F(PlatformServicesTest, RandomDrawsAreScriptedThenSeededAndStayInRange) {
  sim.ScriptRandom({5, 99});
  platform::Random r;
  EXPECT_EQ(r.InRange(0, 31), 5);
  // 99 lies above 31, so the draw is clamped to the top of the range; after the script runs out
  // the draws come from the seed.
  EXPECT_EQ(r.InRange(0, 31), 31);  // a scripted draw outside the range is clamped
  for (int i = 0; i < 1000; ++i) {
    int draw = r.InRange(1, 7);
    ASSERT_GE(draw, 1);
    ASSERT_LE(draw, 7);
  }
}

class MenuApp : public platform::Application {
 public:
  // Help is enabled by the application, while FileNewGame has AutoEnable but no handler and so
  // stays disabled.
  void Event_EnableMenuItems() override { MenuBar()->Find("Help")->Enabled(true); }
};

TEST_F(PlatformServicesTest, MenuItemsReachHandlersByNameAndDisabledOnesDoNot) {
  auto bar = std::make_shared<platform::MenuBar>();
  auto file = std::make_unique<platform::MenuItem>();
  file->Name("FileMenu");
  auto again = std::make_unique<platform::MenuItem>();
  again->Name("FileNewGame");
  again->AutoEnable(true);
  file->Append(std::move(again));
  auto quit = std::make_unique<platform::QuitMenuItem>();
  quit->Name("FileQuit");
  quit->AutoEnable(true);
  file->Append(std::move(quit));
  bar->Append(std::move(file));
  auto help = std::make_unique<platform::MenuItem>();
  help->Name("Help");
  help->AutoEnable(true);
  bar->Append(std::move(help));

  MenuApp app;
  app.MenuBar(bar);
  int helped = 0;
  app.AddMenuHandler("Help", [&] {
    ++helped;
    return false;
  });
  platform::RegisterApplication(&app);

  // Choose reports true here although the Help handler returns false.
  EXPECT_TRUE(sim.Choose("Help"));
  EXPECT_EQ(helped, 1);
  EXPECT_FALSE(sim.Choose("FileNewGame"));  // nobody answers it, so it is disabled
  // The QuitMenuItem has no handler added, yet choosing it makes the simulator record a quit.
  EXPECT_TRUE(sim.Choose("FileQuit"));
  EXPECT_TRUE(sim.HasQuit());
  // Unregisters the application, whose lifetime ends with this test.
  platform::RegisterApplication(nullptr);
}

}  // namespace
