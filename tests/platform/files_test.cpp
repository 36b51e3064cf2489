#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/sim/simulator.h"

namespace fs = std::filesystem;

namespace {

// Every flush to the disk the tests make, and what it found: the file flushed, how much of it
// there was, and which file had the name a test watches at that moment.
struct Flush {
  ino_t file;
  off_t size;
  ino_t atTheWatchedName;
};
std::vector<Flush> flushes;
fs::path watchedName;

ino_t FileAt(const fs::path& name) {
  struct stat status;
  return ::stat(name.c_str(), &status) == 0 ? status.st_ino : 0;
}

}  // namespace

// The program's flushes come here, the test program's own definition coming before the C
// library's, and go on to the system.
extern "C" int fsync(int descriptor) {
  struct stat status;
  if (::fstat(descriptor, &status) == 0)
    flushes.push_back({status.st_ino, status.st_size, FileAt(watchedName)});
  return static_cast<int>(::syscall(SYS_fsync, descriptor));
}

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("files-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "config");
    sim.Folders((root / "config").string(), (root / "missing").string());
    platform::SetBackend(&sim);
  }
  void TearDown() override { fs::remove_all(root); }

  std::vector<std::string> ReadLines(const std::string& bytes) {
    std::ofstream(root / "config" / "f", std::ios::binary) << bytes;
    auto in = platform::PreferencesFolder()->Child("f")->OpenAsTextFile();
    std::vector<std::string> lines;
    while (!in->EndOfFile()) lines.push_back(in->ReadLine());
    return lines;
  }

  fs::path root;
  platform::sim::Simulator sim;
};

TEST_F(FilesTest, LinesEndInAnyOfTheThreeLineEnds) {
  EXPECT_EQ(ReadLines("a\nb\r\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(ReadLines(""), std::vector<std::string>{});
}

TEST_F(FilesTest, ReadingStopsAtTheLimit) {
  auto lines = ReadLines(std::string(200 * 1024, 'x'));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].size(), platform::TextInputStream::kDefaultLimit);
}

TEST_F(FilesTest, ChildOfAMissingFolderIsNoItemAndFoldersAreNotTextFiles) {
  EXPECT_EQ(platform::ApplicationSupportFolder()->Child("x"), nullptr);
  EXPECT_EQ(platform::PreferencesFolder()->Child("../escape"), nullptr);
  fs::create_directories(root / "config" / "dir");
  EXPECT_EQ(platform::PreferencesFolder()->Child("dir")->OpenAsTextFile(), nullptr);
  EXPECT_EQ(platform::PreferencesFolder()->Child("nothing")->OpenAsTextFile(), nullptr);
}

TEST_F(FilesTest, CreateTextFileReplacesTheOldFileOnlyWhenClosed) {
  auto item = platform::PreferencesFolder()->Child("prefs");
  std::ofstream(item->Path()) << "old";
  auto contents = [&] {
    std::ifstream in(item->Path());
    return std::string((std::istreambuf_iterator<char>(in)), {});
  };
  auto out = item->CreateTextFile();
  ASSERT_NE(out, nullptr);
  out->Write("new\n");
  EXPECT_EQ(contents(), "old");
  EXPECT_TRUE(out->Close());
  EXPECT_EQ(contents(), "new\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(root / "config"), {}), 1);  // no temporary left
}

// Written whole and flushed to the disk before it takes the file's name: a crash right after the
// rename cannot leave an empty file in the old one's place.
TEST_F(FilesTest, TheNewFileIsOnTheDiskBeforeItTakesTheName) {
  auto item = platform::PreferencesFolder()->Child("prefs");
  std::ofstream(item->Path()) << "old";
  const ino_t old = FileAt(item->Path());
  auto out = item->CreateTextFile();
  ASSERT_NE(out, nullptr);
  out->Write("new\n");
  flushes.clear();
  watchedName = item->Path();
  EXPECT_TRUE(out->Close());
  ASSERT_EQ(flushes.size(), 1u);
  EXPECT_EQ(flushes[0].file, FileAt(item->Path()));
  EXPECT_EQ(flushes[0].size, 4);
  EXPECT_EQ(flushes[0].atTheWatchedName, old);
}

// Only temporaries of this file's name whose writer no longer runs are stale. No process has
// the number 999999999; process 1 always runs.
TEST_F(FilesTest, CreatingAFileRemovesOnlyTheStaleTemporariesOfItsOwnName) {
  const fs::path folder = root / "config";
  const std::vector<std::pair<std::string, bool>> besideTheFile = {
      {".prefs.new-999999999", false},  // its writer was killed: removed
      {".prefs.new-1", true},           // its writer may be writing it now
      {".other.new-999999999", true},   // another file's
      {".prefs.new-", true},            // no writer named
      {".prefs.new-12x", true},
      {"prefs.new-999999999", true},
      {".prefs.new-999999999-3", false},  // a later name of a killed writer: removed
      {".prefs.new-1-3", true},           // of a writer that may run
      {".prefs.new-999999999-", true},
      {".prefs.new-999999999-3x", true},
  };
  for (const auto& [name, stays] : besideTheFile) std::ofstream(folder / name) << "half";
  auto out = platform::PreferencesFolder()->Child("prefs")->CreateTextFile();
  ASSERT_NE(out, nullptr);
  out->Write("whole\n");
  EXPECT_TRUE(out->Close());
  for (const auto& [name, stays] : besideTheFile) EXPECT_EQ(fs::exists(folder / name), stays) << name;
  EXPECT_TRUE(fs::exists(folder / "prefs"));
}

// The new text is written whole, but the file cannot be put in place: something made a
// folder of its name meanwhile. Close says so and leaves nothing of the attempt.
TEST_F(FilesTest, ACloseThatCannotPutTheFileInPlaceFailsAndLeavesNoTemporary) {
  auto item = platform::PreferencesFolder()->Child("prefs");
  auto out = item->CreateTextFile();
  ASSERT_NE(out, nullptr);
  out->Write("new\n");
  fs::create_directories(item->Path() / "inside");
  EXPECT_FALSE(out->Close());
  EXPECT_TRUE(fs::is_directory(item->Path() / "inside"));
  EXPECT_EQ(std::distance(fs::directory_iterator(root / "config"), {}), 1);
}

// Missing folders on the way are made private to the user; an existing one is left as it is.
TEST_F(FilesTest, CreateAsFolderMakesEveryMissingFolderOnTheWay) {
  const fs::path deep = root / "missing" / "a" / "b";
  EXPECT_TRUE(platform::FolderItem(deep).CreateAsFolder());
  for (const fs::path& made : {deep, deep.parent_path(), root / "missing"})
    EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
  fs::permissions(root / "config", fs::perms::owner_all | fs::perms::group_read);
  EXPECT_TRUE(platform::FolderItem(root / "config").CreateAsFolder());
  EXPECT_EQ(fs::status(root / "config").permissions(), fs::perms::owner_all | fs::perms::group_read);
  std::ofstream(root / "config" / "file") << "x";
  EXPECT_FALSE(platform::FolderItem(root / "config" / "file").CreateAsFolder());
  EXPECT_FALSE(platform::FolderItem(root / "config" / "file" / "below").CreateAsFolder());
}

TEST_F(FilesTest, NoFileCanBeCreatedInAMissingFolder) {
  auto item = platform::FolderItem(root / "missing" / "prefs");
  EXPECT_EQ(item.CreateTextFile(), nullptr);
}

}  // namespace
