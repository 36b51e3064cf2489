#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "platform/files.h"

namespace {

// Sets or unsets an environment variable for the life of the object.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedVariable() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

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
};

void PrintTo(const FoldersCase& c, std::ostream* out) { *out << c.name; }

class UserFoldersQtTest : public ::testing::TestWithParam<FoldersCase> {};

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

INSTANTIATE_TEST_SUITE_P(Environments, UserFoldersQtTest, ::testing::ValuesIn(kFolders),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
