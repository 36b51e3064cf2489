/*
 * Checks how the application's open event turns the preferences file into the two switches
 * bBackgroundSoundOn and bSoundOn. Each case puts something, or nothing, at the file's path in the
 * fixture's config folder, raises the open event on a new application instance and compares the
 * switches. The expectations show that with no readable file both switches turn on. Once a file is
 * read, at most two lines count and each must match exactly, or its switch is off. Further tests
 * choose between the preferences folder and the application-support folder, where the file written
 * last wins.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "platform/application.h"
#include "shell/globals.h"
#include "shell/start_up.h"
#include "support/sim_fixture.h"

namespace fs = std::filesystem;

namespace {

const char* kFileName = "QVSWGPreferences1x";

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Runs the application's open event, which reads the file into the two switches.
void ReadAtStartUp() {
  // The open event runs on a new application instance, as it would at a real start.
  NewAppInstance();
  platform::RaiseApplicationOpen();
}

struct FileCase {
  const char* name;
  std::function<void(const fs::path& file)> make;  // puts something (or nothing) at the file's place
  bool music;
  bool sound;
};

std::function<void(const fs::path&)> Text(std::string bytes) {
  return [bytes](const fs::path& file) { WriteFile(file, bytes); };
}

std::string Binary() {
  std::string bytes;
  // 4096 bytes whose values step by 37 modulo 256. Because 37 and 256 share no factor, every byte
  // value appears, control bytes included.
  for (int i = 0; i < 4096; ++i) bytes.push_back(static_cast<char>((i * 37) % 256));
  return bytes;
}

// From these expectations: a directory, a FIFO or a dangling link counts as no file, so both
// switches are on. A byte-order mark spoils only the first line. A trailing blank or a change of
// letter case fails the match. CR and CRLF line ends both work. A third line is ignored. A first
// line of 4 MiB turns both switches off even though a valid second line follows.
const FileCase kFiles[] = {
    {"NoFile", [](const fs::path&) {}, true, true},
    {"BothOn", Text("backgroundmusic:on\nsound:on\n"), true, true},
    {"MusicOnSoundOff", Text("backgroundmusic:on\nsound:off\n"), true, false},
    {"MusicOffSoundOn", Text("backgroundmusic:off\nsound:on\n"), false, true},
    {"BothOff", Text("backgroundmusic:off\nsound:off\n"), false, false},
    {"OnlyTheFirstLine", Text("backgroundmusic:on\n"), true, false},
    {"OnlyTheFirstLineWithoutItsEnd", Text("backgroundmusic:on"), true, false},
    {"Empty", Text(""), false, false},
    {"AByteOrderMarkIsOtherText",
     Text("\xEF\xBB\xBF"
          "backgroundmusic:on\nsound:on\n"),
     false, true},
    {"BlankAfterOn", Text("backgroundmusic:on \nsound:on \n"), false, false},
    {"OtherCase", Text("BackgroundMusic:On\nSound:On\n"), false, false},
    {"CrLf", Text("backgroundmusic:on\r\nsound:on\r\n"), true, true},
    {"Cr", Text("backgroundmusic:off\rsound:on\r"), false, true},
    {"AThirdLineIsNotRead", Text("backgroundmusic:off\nsound:on\nbackgroundmusic:on\n"), false, true},
    {"Binary", Text(Binary()), false, false},
    {"OversizedLine", Text(std::string(4 << 20, 'x') + "\nsound:on\n"), false, false},
    {"ADirectory", [](const fs::path& file) { fs::create_directory(file); }, true, true},
    {"AFifo", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, true, true},
    {"ADanglingLink", [](const fs::path& file) { fs::create_symlink(file.parent_path() / "gone", file); },
     true, true},
};

void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

class ReadPreferencesTest : public SimFixture, public ::testing::WithParamInterface<FileCase> {};

TEST_P(ReadPreferencesTest, SetsTheTwoSwitchesFromThePreferencesFolder) {
  // make may leave the path empty or put a non-file there. The open event then reads whatever is
  // at configDir under the expected name.
  GetParam().make(configDir / kFileName);
  ReadAtStartUp();
  EXPECT_EQ(mGlobals.bBackgroundSoundOn, GetParam().music);
  EXPECT_EQ(mGlobals.bSoundOn, GetParam().sound);
}

INSTANTIATE_TEST_SUITE_P(Files, ReadPreferencesTest, ::testing::ValuesIn(kFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// --- which folder is read ---

class PreferencesFolderTest : public SimFixture {
 protected:
  // Both switches are off in this file, so reading it shows clearly against the both-on result of
  // having no file.
  void OffInApplicationSupport() { WriteFile(dataDir / kFileName, "backgroundmusic:off\nsound:off\n"); }
};

TEST_F(PreferencesFolderTest, WithNoPreferencesFolderTheApplicationSupportFolderIsRead) {
  OffInApplicationSupport();
  // An empty preferences folder means there is none, so only the data folder can supply the file.
  sim.Folders("", dataDir.string());
  ReadAtStartUp();
  EXPECT_FALSE(mGlobals.bBackgroundSoundOn);
  EXPECT_FALSE(mGlobals.bSoundOn);
}

TEST_F(PreferencesFolderTest, APreferencesFolderThatIsNoFolderGivesNoItemSoApplicationSupportIsRead) {
  OffInApplicationSupport();
  WriteFile(configDir.parent_path() / "plain-file", "");
  // The preferences path names a plain file rather than a folder, so no item is found there and
  // the data folder's file is read.
  sim.Folders((configDir.parent_path() / "plain-file").string(), dataDir.string());
  ReadAtStartUp();
  EXPECT_FALSE(mGlobals.bBackgroundSoundOn);
  EXPECT_FALSE(mGlobals.bSoundOn);
}

// With a file in each folder, the one written last decides: a preferences folder that turned
// read-only sends the next save to the application-support folder, and that save must hold.
struct TwoFilesCase {
  const char* name;
  int configAgeSeconds;  // how long ago each file was written; -1 for no file
  int dataAgeSeconds;
  bool dataRead;
};

// Ages count back in seconds from one moment, so a smaller age means a later write. With ages 60
// and 10 the data file is newer and is read. On a tie of 10 and 10 the preferences folder wins.
const TwoFilesCase kTwoFiles[] = {
    {"OnlyInApplicationSupport", -1, 10, true},
    {"ApplicationSupportWrittenLater", 60, 10, true},
    {"PreferencesFolderWrittenLater", 10, 60, false},
    {"WrittenAtTheSameTime", 10, 10, false},
};

void PrintTo(const TwoFilesCase& c, std::ostream* out) { *out << c.name; }

class LastWrittenFileTest : public SimFixture, public ::testing::WithParamInterface<TwoFilesCase> {
 protected:
  void WriteAged(const fs::path& file, const std::string& text, int ageSeconds) {
    if (ageSeconds < 0) return;
    WriteFile(file, text);
    // Both files are dated back from the same now_, so their ages stay comparable no matter how
    // long the writes themselves take.
    fs::last_write_time(file, now_ - std::chrono::seconds(ageSeconds));
  }

 private:
  const fs::file_time_type now_ = fs::file_time_type::clock::now();
};

TEST_P(LastWrittenFileTest, TheFileWrittenLastIsRead) {
  WriteAged(configDir / kFileName, "backgroundmusic:on\nsound:off\n", GetParam().configAgeSeconds);
  WriteAged(dataDir / kFileName, "backgroundmusic:off\nsound:on\n", GetParam().dataAgeSeconds);
  ReadAtStartUp();
  // The two files hold opposite settings, so the switches show which one was read. Music on with
  // sound off means the preferences folder. Music off with sound on means the data folder.
  EXPECT_EQ(mGlobals.bBackgroundSoundOn, !GetParam().dataRead);
  EXPECT_EQ(mGlobals.bSoundOn, GetParam().dataRead);
}

INSTANTIATE_TEST_SUITE_P(Folders, LastWrittenFileTest, ::testing::ValuesIn(kTwoFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesFolderTest, NeitherFolderGivenTurnsBothSwitchesOn) {
  // With neither folder given there is nothing to read, and both switches take the on result of
  // having no file.
  sim.Folders("", "");
  ReadAtStartUp();
  EXPECT_TRUE(mGlobals.bBackgroundSoundOn);
  EXPECT_TRUE(mGlobals.bSoundOn);
}

}  // namespace
