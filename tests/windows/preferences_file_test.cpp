#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/application.h"
#include "platform/window.h"
#include "shell/globals.h"
#include "shell/start_up.h"
#include "support/preferences_runs.h"
#include "support/sim_fixture.h"
#include "windows/wPreferences.h"

namespace fs = std::filesystem;

namespace {

const char* kFileName = "QVSWGPreferences1x";

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int FilesIn(const fs::path& folder) {
  return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Real files in the test's own XDG folders: the window writes what a next run reads.
class PreferencesFileTest : public SimFixture {
 protected:
  void SetUp() override {
    SimFixture::SetUp();
    StartUp();
  }

  // Opens the window, clears "Sounds" and closes it again.
  void SaveWithSoundsOff() { ChangeSoundsInPreferences(sim); }
  void NextRun() { StartNextRun(); }
};

TEST_F(PreferencesFileTest, WhatOneRunWritesTheNextRunReads) {
  SaveWithSoundsOff();
  NextRun();
  EXPECT_TRUE(mGlobals.bBackgroundSoundOn);
  EXPECT_FALSE(mGlobals.bSoundOn);
}

// Beside it lies the temporary of a run that was killed in the middle of saving (no process
// has that number).
TEST_F(PreferencesFileTest, AnExistingFileIsReplacedWholeAndNothingElseIsLeftBeside) {
  std::ofstream(configDir / kFileName)
      << "backgroundmusic:off\nsound:off\nsomething much longer than two lines\n";
  std::ofstream(configDir / ".QVSWGPreferences1x.new-999999999") << "backgroundmusic:off\n";
  SaveWithSoundsOff();
  EXPECT_EQ(ReadAll(configDir / kFileName), "backgroundmusic:on\nsound:off\n");
  EXPECT_EQ(FilesIn(configDir), 1);
}

TEST_F(PreferencesFileTest, AnUnusedWindowLeavesAnExistingFileAlone) {
  std::ofstream(configDir / kFileName) << "anything\n";
  ASSERT_TRUE(sim.Choose("HelpPreferences"));
  ASSERT_TRUE(sim.RequestClose(wPreferences::Get()));
  EXPECT_EQ(ReadAll(configDir / kFileName), "anything\n");
}

// A fresh account has no ~/.config: the folder is made, private to the user, and the file
// written there is the one the next run reads.
TEST_F(PreferencesFileTest, AMissingPreferencesFolderIsMadePrivateAndKeepsTheFile) {
  const fs::path missing = configDir / "home" / ".config";
  sim.Folders(missing.string(), dataDir.string());
  SaveWithSoundsOff();
  EXPECT_EQ(ReadAll(missing / kFileName), "backgroundmusic:on\nsound:off\n");
  for (const fs::path& made : {missing, missing.parent_path()})
    EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
  EXPECT_EQ(FilesIn(dataDir), 0);
  NextRun();
  EXPECT_FALSE(mGlobals.bSoundOn);
}

// Neither folder exists and the preferences folder cannot be made (its parent is a file):
// the application-support folder is made and takes the file.
TEST_F(PreferencesFileTest, APreferencesFolderThatCannotBeMadeSendsTheFileToAMadeApplicationSupportFolder) {
  std::ofstream(configDir / "file") << "not a folder";
  const fs::path support = dataDir / "share";
  sim.Folders((configDir / "file" / "config").string(), support.string());
  SaveWithSoundsOff();
  EXPECT_EQ(ReadAll(support / kFileName), "backgroundmusic:on\nsound:off\n");
  EXPECT_EQ(fs::status(support).permissions(), fs::perms::owner_all);
  NextRun();
  EXPECT_FALSE(mGlobals.bSoundOn);
}

TEST_F(PreferencesFileTest, AReadOnlyPreferencesFolderSendsTheFileToApplicationSupport) {
  // /proc refuses new files even to root, where a folder's permission bits would not.
  sim.Folders("/proc", dataDir.string());
  SaveWithSoundsOff();
  EXPECT_EQ(ReadAll(dataDir / kFileName), "backgroundmusic:on\nsound:off\n");
  NextRun();
  EXPECT_FALSE(mGlobals.bSoundOn);
}

TEST_F(PreferencesFileTest, AFileThatCannotBeCreatedGoesToApplicationSupportAndTheNextRunReadsIt) {
  // The preferences folder gives an item, but no file can be made there.
  fs::create_directory(configDir / kFileName);
  SaveWithSoundsOff();
  EXPECT_EQ(ReadAll(dataDir / kFileName), "backgroundmusic:on\nsound:off\n");
  NextRun();
  EXPECT_TRUE(mGlobals.bBackgroundSoundOn);
  EXPECT_FALSE(mGlobals.bSoundOn);
}

TEST_F(PreferencesFileTest, WhenNeitherFolderTakesTheFileTheSwitchesStillHoldForTheRun) {
  sim.Folders("", "");
  SaveWithSoundsOff();
  EXPECT_FALSE(mGlobals.bSoundOn);
  EXPECT_FALSE(mGlobals.bPreferencesIsOpen);
}

TEST_F(PreferencesFileTest, AFailedWriteLeavesTheOldFileAsItWas) {
  const std::string old = "backgroundmusic:off\nsound:on\n";
  std::ofstream(configDir / kFileName) << old;
  // A file-size limit below the new text makes the write fail the way a full disk does.
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = saved;
  tiny.rlim_cur = 8;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
  SaveWithSoundsOff();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(ReadAll(configDir / kFileName), old);
  EXPECT_EQ(FilesIn(configDir), 1);
  EXPECT_FALSE(mGlobals.bSoundOn);
}

}  // namespace
