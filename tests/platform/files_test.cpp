#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "platform/sim/simulator.h"

namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("files-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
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

TEST_F(FilesTest, NoFileCanBeCreatedInAMissingFolder) {
  auto item = platform::FolderItem(root / "missing" / "prefs");
  EXPECT_EQ(item.CreateTextFile(), nullptr);
}

}  // namespace
