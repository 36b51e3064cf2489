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

void BothSwitchesOn() {
  mGlobals.bSoundOn = true;
  mGlobals.bBackgroundSoundOn = true;
}

}  // namespace

// The application-support folder is asked only when the preferences folder can form no
// item at all; a preferences folder that merely lacks the file means "no file".
// Anything that cannot be opened as a text file (a folder, a device) counts as no file;
// the stream reads a bounded prefix only, so a huge or binary file cannot stall the start.
void App::mReadPreferences() {
  auto item = ItemIn(platform::PreferencesFolder());
  if (!item) item = ItemIn(platform::ApplicationSupportFolder());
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
