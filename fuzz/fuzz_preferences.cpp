// Feeds arbitrary bytes to start-up's reader of the preferences file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/sim/simulator.h"
#include "shell/app.h"
#include "shell/globals.h"
#include "shell/preferences_file.h"

namespace fs = std::filesystem;

namespace {

struct ReaderUnderTest : App {
  using App::mReadPreferences;
};

// The lines of a text as the preferences file's format has them, parsed afresh: each line ends
// in "\r\n", "\r" or "\n", and the reader sees only the first kDefaultLimit bytes.
std::vector<std::string> LinesOf(std::string text) {
  text.resize(std::min(text.size(), platform::TextInputStream::kDefaultLimit));
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++start;
  }
  return lines;
}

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
  // Music is on only for a first line that is exactly the "on" line, sound only for a second
  // line that is exactly the "on" line; nothing after them counts.
  const auto lines = LinesOf(std::string(reinterpret_cast<const char*>(data), size));
  const std::string first = lines.size() > 0 ? lines[0] : "";
  const std::string second = lines.size() > 1 ? lines[1] : "";
  if (mGlobals.bBackgroundSoundOn != (first == kBackgroundMusicOn)) std::abort();
  if (mGlobals.bSoundOn != (second == kSoundOn)) std::abort();
  return 0;
}
