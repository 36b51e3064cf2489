// Feeds arbitrary bytes to start-up's reader of the preferences file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/sim/simulator.h"
#include "shell/app.h"
#include "shell/globals.h"
#include "shell/preferences_file.h"

namespace fs = std::filesystem;

namespace {

struct ReaderUnderTest : App {
  using App::mReadPreferences;
};

struct Setup {
  Setup() {
    folder = fs::temp_directory_path() / ("fuzz-preferences-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    sim.Folders(folder.string(), (folder / "absent").string());
    platform::SetBackend(&sim);
  }
  platform::sim::Simulator sim;
  fs::path folder;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Setup setup;
  std::ofstream(setup.folder / kPreferencesFileName, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  ReaderUnderTest reader;
  reader.mReadPreferences();
  // Music is on only for a first line that is exactly the "on" line.
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string first = text.substr(0, text.find_first_of("\r\n"));
  if (mGlobals.bBackgroundSoundOn != (first == kBackgroundMusicOn)) std::abort();
  return 0;
}
