#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/user_folders.h"
#include "shell/globals.h"
#include "shell/start_up.h"
#include "support/preferences_runs.h"
#include "support/scoped_variable.h"
#include "support/sim_fixture.h"

namespace fs = std::filesystem;

namespace {

const char* kFileName = "QVSWGPreferences1x";
const char* kOldText = "backgroundmusic:off\nsound:on\n";
const char* kStaleText = "backgroundmusic:off\nsound:off\n";

// Where an environment puts things before the run: its folders are those the game should use.
struct Scene {
  fs::path root;  // everything the case makes lies below it
  fs::path config, data;
  fs::path ConfigFile() const { return config / kFileName; }
  fs::path DataFile() const { return data / kFileName; }
  fs::path LinkTarget() const { return root / "dotfiles" / kFileName; }
  // Where GNU Stow keeps a file it links to from the home folder: in a package of its own folder.
  fs::path StowedFile() const { return config.parent_path() / "dotfiles" / "app" / ".config" / kFileName; }
  fs::path TemporaryName() const {
    return config / (".QVSWGPreferences1x.new-" + std::to_string(::getpid()));
  }
  std::vector<fs::path> mounts;
  std::string skip;  // why the case cannot be made here
};

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

void Date(const fs::path& file, std::chrono::hours fromNow) {
  fs::last_write_time(file, fs::file_time_type::clock::now() + fromNow);
}

constexpr std::chrono::hours kAYear{24 * 365};

// A preferences folder on a file system of 8 kB, full but for the old copy: creating the
// temporary still works, writing to it fails with ENOSPC.
void FullPreferencesFolder(Scene& scene, std::chrono::hours copyDatedFromNow) {
  if (::mount("tmpfs", scene.config.c_str(), "tmpfs", 0, "size=8k,mode=700") != 0) {
    scene.skip = "mounting a tmpfs needs root";
    return;
  }
  scene.mounts.push_back(scene.config);
  WriteFile(scene.ConfigFile(), kOldText);
  Date(scene.ConfigFile(), copyDatedFromNow);
  std::ofstream filler(scene.config / "filler", std::ios::binary);
  const std::string page(4096, 'x');
  while (filler.write(page.data(), page.size()) && filler.flush()) {
  }
}

// HOME such that the preferences file's path is as long as the system allows.
fs::path HomeNearThePathLimit(const fs::path& root) {
  const std::size_t length = PATH_MAX - 1 - std::string("/.config/").size() - std::string(kFileName).size();
  std::string home = root.string();
  while (length - home.size() > 101) home += '/' + std::string(100, 'h');
  home += '/' + std::string(length - home.size() - 1, 'h');
  return home;
}

// A user and a group that no one here has.
constexpr uid_t kAnotherUser = 4242;
constexpr gid_t kAnotherGroup = 4242;

// Another user owns the item: only root can give it away.
void GiveToAnotherUser(Scene& scene, const fs::path& item) {
  if (::geteuid() != 0 || ::lchown(item.c_str(), kAnotherUser, -1) != 0)
    scene.skip = "giving a file to another user needs root";
}

// A file kept from everyone but its owner and its group. Root gives it a group other than its own,
// so that a group not kept shows.
void KeptPrivate(const fs::path& file) {
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(file.c_str(), -1, kAnotherGroup), 0);
  }
}

enum class Kept { kInPreferencesFolder, kInApplicationSupport, kInLinkTarget, kInStowPackage };

struct EnvironmentCase {
  const char* name;
  std::function<fs::path(const fs::path& root)> home;
  const char* xdgConfigHome;  // nullptr: unset
  const char* xdgDataHome;
  std::function<void(Scene&)> arrange;
  Kept kept;
};

fs::path HomeIn(const fs::path& root) { return root / "home"; }

const EnvironmentCase kEnvironments[] = {
    {"AStaleCopyDatedAYearAhead", HomeIn, nullptr, nullptr,
     [](Scene& s) {
       WriteFile(s.ConfigFile(), kOldText);
       WriteFile(s.DataFile(), kStaleText);
       Date(s.DataFile(), kAYear);
     },
     Kept::kInPreferencesFolder},
    {"AFullFolderHoldingACopyDatedAYearAhead", HomeIn, nullptr, nullptr,
     [](Scene& s) { FullPreferencesFolder(s, kAYear); }, Kept::kInApplicationSupport},
    {"AFullFolderHoldingACopyDatedAYearBack", HomeIn, nullptr, nullptr,
     [](Scene& s) { FullPreferencesFolder(s, -kAYear); }, Kept::kInApplicationSupport},
    {"ALinkAtTheTemporaryName", HomeIn, nullptr, nullptr,
     [](Scene& s) {
       WriteFile(s.root / "victim", "not the game's\n");
       fs::create_symlink(s.root / "victim", s.TemporaryName());
     },
     Kept::kInPreferencesFolder},
    {"AFifoAtTheTemporaryName", HomeIn, nullptr, nullptr,
     [](Scene& s) { ASSERT_EQ(::mkfifo(s.TemporaryName().c_str(), 0600), 0); }, Kept::kInPreferencesFolder},
    {"AFolderAtTheTemporaryName", HomeIn, nullptr, nullptr,
     [](Scene& s) { fs::create_directory(s.TemporaryName()); }, Kept::kInPreferencesFolder},
    {"RelativeXdgFolders", HomeIn, "config", "data", [](Scene&) {}, Kept::kInPreferencesFolder},
    {"AHomeThatIsNotUtf8", [](const fs::path& root) { return root / "caf\xe9"; }, nullptr, nullptr,
     [](Scene& s) { WriteFile(s.ConfigFile(), kOldText); }, Kept::kInPreferencesFolder},
    {"AHomeNearThePathLimit", HomeNearThePathLimit, nullptr, nullptr, [](Scene&) {},
     Kept::kInPreferencesFolder},
    {"AFileKeptAsALink", HomeIn, nullptr, nullptr,
     [](Scene& s) {
       fs::create_directory(s.LinkTarget().parent_path());
       WriteFile(s.LinkTarget(), kOldText);
       fs::create_symlink(s.LinkTarget(), s.ConfigFile());
     },
     Kept::kInLinkTarget},
    {"AFileKeptAsALinkToTheApplicationSupportCopy", HomeIn, nullptr, nullptr,
     [](Scene& s) {
       WriteFile(s.DataFile(), kOldText);
       fs::create_symlink(s.DataFile(), s.ConfigFile());
     },
     Kept::kInApplicationSupport},
    {"AFileKeptAsARelativeLinkIntoAStowPackage", HomeIn, nullptr, nullptr,
     [](Scene& s) {
       fs::create_directories(s.StowedFile().parent_path());
       WriteFile(s.StowedFile(), kOldText);
       fs::create_symlink(fs::path("..") / "dotfiles" / "app" / ".config" / kFileName, s.ConfigFile());
     },
     Kept::kInStowPackage},
    // In a folder that a family's group may write to, another user replaced the file by a link
    // to one of the user's own files.
    {"ALinkThatAnotherUserPlantedAtTheFilesName", HomeIn, nullptr, nullptr,
     [](Scene& s) {
       const fs::path bashrc = s.config.parent_path() / ".bashrc";
       WriteFile(bashrc, "export PATH=\"$HOME/bin:$PATH\"\n");
       fs::create_symlink(bashrc, s.ConfigFile());
       GiveToAnotherUser(s, s.ConfigFile());
     },
     Kept::kInPreferencesFolder},
    {"AFileKeptPrivate", HomeIn, nullptr, nullptr,
     [](Scene& s) {
       WriteFile(s.ConfigFile(), kOldText);
       KeptPrivate(s.ConfigFile());
     },
     Kept::kInPreferencesFolder},
    {"AFileKeptPrivateAsALink", HomeIn, nullptr, nullptr,
     [](Scene& s) {
       fs::create_directory(s.LinkTarget().parent_path());
       WriteFile(s.LinkTarget(), kOldText);
       KeptPrivate(s.LinkTarget());
       fs::create_symlink(s.LinkTarget(), s.ConfigFile());
     },
     Kept::kInLinkTarget},
};

void PrintTo(const EnvironmentCase& c, std::ostream* out) { *out << c.name; }

// Who may read a file: its permissions and its group. Nothing when no plain file is there.
struct Access {
  mode_t permissions;
  gid_t group;
  bool operator==(const Access&) const = default;
};

std::optional<Access> AccessOf(const fs::path& file) {
  struct stat status;
  if (::lstat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return Access{status.st_mode & 0777, status.st_gid};
}

void PrintTo(const Access& a, std::ostream* out) {
  *out << std::oct << a.permissions << std::dec << " group " << a.group;
}

// What a file made now gets: the permissions the umask leaves, and the process's group.
Access NewFilesAccess() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return Access{0666 & ~mask, ::getegid()};
}

// Every item below a folder and what it is: a file's text, a link's target, or its kind.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> items;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    std::string& item = items[entry.path().string()];
    if (entry.is_symlink())
      item = "link to " + fs::read_symlink(entry.path()).string();
    else if (entry.is_regular_file())
      item = std::string(
          std::istreambuf_iterator<char>(std::ifstream(entry.path(), std::ios::binary).rdbuf()), {});
    else
      item = entry.is_directory() ? "folder" : "something else";
  }
  return items;
}

class PreferencesFileEnvironmentTest : public SimFixture,
                                       public ::testing::WithParamInterface<EnvironmentCase> {
 protected:
  void SetUp() override {
    SimFixture::SetUp();
    scene.root = configDir.parent_path();
    const EnvironmentCase& c = GetParam();
    const fs::path home = c.home(scene.root);
    scene.config = home / ".config";
    scene.data = home / ".local" / "share";
    fs::create_directories(scene.config);
    fs::create_directories(scene.data);
    fs::create_directory(scene.root / "work");
    workingFolder = fs::current_path();
    fs::current_path(scene.root / "work");
    variables.push_back(std::make_unique<ScopedVariable>("HOME", home.c_str()));
    variables.push_back(std::make_unique<ScopedVariable>("XDG_CONFIG_HOME", c.xdgConfigHome));
    variables.push_back(std::make_unique<ScopedVariable>("XDG_DATA_HOME", c.xdgDataHome));
    sim.Folders(platform::UserConfigFolder(), platform::UserDataFolder());
  }

  void TearDown() override {
    for (const fs::path& mount : scene.mounts) ::umount2(mount.c_str(), MNT_DETACH);
    fs::current_path(workingFolder);
    variables.clear();
    SimFixture::TearDown();
  }

  fs::path KeptFile() const {
    switch (GetParam().kept) {
      case Kept::kInApplicationSupport:
        return scene.DataFile();
      case Kept::kInLinkTarget:
        return scene.LinkTarget();
      case Kept::kInStowPackage:
        return scene.StowedFile();
      default:
        return scene.ConfigFile();
    }
  }

  Scene scene;
  fs::path workingFolder;
  std::vector<std::unique_ptr<ScopedVariable>> variables;
};

// The change is read back at the next start, and the save touched nothing but the file that
// keeps it (and the application-support copy it made stale, which goes). A file replaced keeps
// who may read it; a new one is made as any new file.
TEST_P(PreferencesFileEnvironmentTest, TheNextStartReadsTheChangeAndNothingElseIsWritten) {
  GetParam().arrange(scene);
  if (!scene.skip.empty()) GTEST_SKIP() << scene.skip;
  auto expected = Snapshot(scene.root);
  const Access access = AccessOf(KeptFile()).value_or(NewFilesAccess());
  StartUp();
  const bool musicBefore = mGlobals.bBackgroundSoundOn, soundBefore = mGlobals.bSoundOn;
  ChangeSoundsInPreferences(sim);
  StartNextRun();
  EXPECT_EQ(mGlobals.bSoundOn, !soundBefore);
  EXPECT_EQ(mGlobals.bBackgroundSoundOn, musicBefore);

  if (KeptFile() != scene.DataFile()) expected.erase(scene.DataFile().string());
  expected[KeptFile().string()] = std::string("backgroundmusic:") + (musicBefore ? "on" : "off") +
                                  "\nsound:" + (soundBefore ? "off" : "on") + "\n";
  EXPECT_EQ(Snapshot(scene.root), expected);
  EXPECT_EQ(AccessOf(KeptFile()), access);
}

INSTANTIATE_TEST_SUITE_P(Environments, PreferencesFileEnvironmentTest, ::testing::ValuesIn(kEnvironments),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
