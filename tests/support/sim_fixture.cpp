/*
 * Gives each test its own config and data folders below the temporary directory, named by process
 * id and test, hands them to the simulator, installs the simulator as the platform backend and
 * resets the globals. TearDown undoes the window, asset, menu-bar and application state, then
 * deletes the folders.
 */
#include "support/sim_fixture.h"

#include <unistd.h>

#include "assets/assets.h"
#include "platform/application.h"
#include "platform/event_scope.h"
#include "platform/window.h"
#include "shell/globals.h"
#include "shell/menu_bar.h"

namespace fs = std::filesystem;

void SimFixture::SetUp() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "-" + test->name();
  for (char& c : name)
    if (c == '/') c = '_';  // parameterised tests carry slashes in their names
  fs::path root = fs::temp_directory_path() / ("sim-" + std::to_string(::getpid()) + "-" + name);
  // Clears anything left under the same name, so each test starts from empty folders.
  fs::remove_all(root);
  configDir = root / "config";
  dataDir = root / "data";
  fs::create_directories(configDir);
  fs::create_directories(dataDir);
  sim.Folders(configDir.string(), dataDir.string());
  platform::SetBackend(&sim);
  mGlobals = GlobalState{};
}

void SimFixture::TearDown() {
  platform::windows::CloseAll();
  platform::EventScope::RunIdleWork();
  ReleaseAllAssets();
  ForgetAllAssets();  // a text read in one test must not stay "read" for the next
  MenuBar1::Release();
  platform::RegisterApplication(nullptr);
  fs::remove_all(configDir.parent_path());
}
