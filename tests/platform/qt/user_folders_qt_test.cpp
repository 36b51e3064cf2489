/*
 * Checks which folders PreferencesFolder and ApplicationSupportFolder return for each mix of HOME,
 * XDG_CONFIG_HOME and XDG_DATA_HOME in kFolders. An absolute XDG variable wins, and otherwise an
 * absolute HOME gives its .config and .local/share. An empty, relative or absent HOME with no
 * absolute XDG variable gives neither folder.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "platform/files.h"
#include "support/scoped_variable.h"

namespace {

// Null in home, configHome or dataHome is handed to ScopedVariable for a variable the case leaves
// out, and null in applicationSupport also expects no folder.
struct FoldersCase {
  const char* name;
  const char* home;
  const char* configHome;
  const char* dataHome;
  const char* preferences;  // nullptr: no folder given
  const char* applicationSupport;
};

// Without HOME the game has no folder of the user's to write in, unless the XDG variables name
// one; Qt alone would answer with folders at the root of the file system.
const FoldersCase kFolders[] = {
    {"XdgFolders", "/home/child", "/tmp/xdg-config", "/tmp/xdg-data", "/tmp/xdg-config", "/tmp/xdg-data"},
    {"HomeFolders", "/home/child", nullptr, nullptr, "/home/child/.config", "/home/child/.local/share"},
    {"NoHome", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"EmptyHome", "", nullptr, nullptr, nullptr, nullptr},
    {"RelativeHome", "child", nullptr, nullptr, nullptr, nullptr},
    {"NoHomeButXdgFolders", nullptr, "/tmp/xdg-config", "/tmp/xdg-data", "/tmp/xdg-config", "/tmp/xdg-data"},
    {"RelativeXdgFoldersAreIgnored", "/home/child", "xdg-config", "xdg-data", "/home/child/.config",
     "/home/child/.local/share"},
    {"RelativeXdgFoldersAndNoHome", nullptr, "xdg-config", "xdg-data", nullptr, nullptr},
    {"AHomeThatIsNotUtf8KeepsItsBytes", "/home/caf\xe9", nullptr, nullptr, "/home/caf\xe9/.config",
     "/home/caf\xe9/.local/share"},
    {"XdgFoldersThatAreNotUtf8KeepTheirBytes", "/home/child", "/tmp/\xff-config", "/tmp/\xfe-data",
     "/tmp/\xff-config", "/tmp/\xfe-data"},
};

// gtest prints a parameter with this, so failures name the case instead of dumping the struct's
// bytes.
void PrintTo(const FoldersCase& c, std::ostream* out) { *out << c.name; }

class UserFoldersQtTest : public ::testing::TestWithParam<FoldersCase> {};

// A null folder becomes nullopt, so it compares equal to Expected(nullptr). string() keeps the
// path's bytes as they are, which the non-UTF-8 cases depend on.
std::optional<std::string> PathOf(const std::shared_ptr<platform::FolderItem>& folder) {
  if (!folder) return std::nullopt;
  return folder->Path().string();
}

std::optional<std::string> Expected(const char* path) {
  return path ? std::optional<std::string>(path) : std::nullopt;
}

TEST_P(UserFoldersQtTest, FoldersAreTheUsersOwnOrNone) {
  const FoldersCase& c = GetParam();
  ScopedVariable home("HOME", c.home);
  ScopedVariable config("XDG_CONFIG_HOME", c.configHome);
  ScopedVariable data("XDG_DATA_HOME", c.dataHome);
  EXPECT_EQ(PathOf(platform::PreferencesFolder()), Expected(c.preferences));
  EXPECT_EQ(PathOf(platform::ApplicationSupportFolder()), Expected(c.applicationSupport));
}

// Test names come from each case's name, so the names must stay unique and be made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Environments, UserFoldersQtTest, ::testing::ValuesIn(kFolders),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
