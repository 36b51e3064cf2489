#include <filesystem>
#include <memory>
#include <string>

#include "platform/files.h"
#include "shell/app.h"
#include "shell/globals.h"
#include "shell/preferences_file.h"

namespace {

std::shared_ptr<platform::FolderItem> ItemIn(const std::shared_ptr<platform::FolderItem>& folder) {
  return folder ? folder->Child(kPreferencesFileName) : nullptr;
}

bool IsReadable(const std::shared_ptr<platform::FolderItem>& item) {
  return item && item->Exists() && item->OpenAsTextFile() != nullptr;
}

// A date ahead of the clock was given by a clock that lied (set wrong once, or rolled back
// since), or came back with a file restored from a backup: it says nothing of when the file
// was written, so any copy dated by today's clock counts as later.
bool WrittenAfter(const platform::FolderItem& one, const platform::FolderItem& other) {
  const auto now = std::filesystem::file_time_type::clock::now();
  const auto oneTime = one.ModificationTime(), otherTime = other.ModificationTime();
  const bool oneAhead = oneTime > now, otherAhead = otherTime > now;
  if (oneAhead != otherAhead) return otherAhead;
  return oneTime > otherTime;
}

// The file the game wrote last is the one read. The writer falls back to the application-support
// folder when the preferences folder will not take the file, and a file written there earlier
// may still lie in the preferences folder: reading that one would lose the change. A save in
// the preferences folder removes the fallback copy, so both stay only while that folder refuses.
std::shared_ptr<platform::FolderItem> LastWritten(std::shared_ptr<platform::FolderItem> preferred,
                                                  std::shared_ptr<platform::FolderItem> fallback) {
  if (!IsReadable(fallback)) return preferred;
  if (!IsReadable(preferred)) return fallback;
  return WrittenAfter(*fallback, *preferred) ? fallback : preferred;
}

void BothSwitchesOn() {
  mGlobals.bSoundOn = true;
  mGlobals.bBackgroundSoundOn = true;
}

}  // namespace

// Anything that cannot be opened as a text file (a folder, a device) counts as no file;
// the stream reads a bounded prefix only, so a huge or binary file cannot stall the start.
void App::mReadPreferences() {
  auto item =
      LastWritten(ItemIn(platform::PreferencesFolder()), ItemIn(platform::ApplicationSupportFolder()));
  if (!item) {
    BothSwitchesOn();
    return;
  }
  auto stream = item->OpenAsTextFile();
  if (!item->Exists() || !stream) {
    BothSwitchesOn();
    return;
  }
  std::string firstLine = stream->ReadLine();
  std::string secondLine = stream->EndOfFile() ? std::string() : stream->ReadLine();
  stream->Close();
  mGlobals.bBackgroundSoundOn = firstLine == kBackgroundMusicOn;
  mGlobals.bSoundOn = secondLine == kSoundOn;
}
