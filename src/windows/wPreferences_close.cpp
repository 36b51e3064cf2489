#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/system.h"
#include "shell/globals.h"
#include "shell/preferences_file.h"
#include "windows/wPreferences.h"

namespace {

// The stream of the file in that folder, or nullptr when the folder would not take it. A
// missing folder is made first (a fresh account may have no ~/.config yet): a file sent
// elsewhere for want of the folder would be lost once anything else makes it.
std::unique_ptr<platform::TextOutputStream> CreateIn(const std::shared_ptr<platform::FolderItem>& folder,
                                                     std::shared_ptr<platform::FolderItem>& file) {
  if (folder && !folder->Exists()) folder->CreateAsFolder();
  file = folder ? folder->Child(kPreferencesFileName) : nullptr;
  return file ? file->CreateTextFile() : nullptr;
}

}  // namespace

// The file records the boxes as they stand now, even when they are back where they began.
// When neither folder takes it the switches still hold for this run; nothing is reported.
void wPreferences::Event_Close() {
  if (bSomethingChanged) {
    std::string text = (cbBackgroundMusic().Value() ? kBackgroundMusicOn : kBackgroundMusicOff) +
                       platform::EndOfLine() + (cbSounds().Value() ? kSoundOn : kSoundOff) +
                       platform::EndOfLine();
    WritePreferencesFile(text);
  }
  mGlobals.bPreferencesIsOpen = false;
}

// The stream replaces the file only once all of it is written, so a failed write leaves
// the old file whole. The application-support folder is the fallback for a preferences
// folder that cannot be made, gives no item or will not let the file be made.
void wPreferences::WritePreferencesFile(const std::string& text) {
  std::shared_ptr<platform::FolderItem> file;
  auto stream = CreateIn(platform::PreferencesFolder(), file);
  if (!stream) stream = CreateIn(platform::ApplicationSupportFolder(), file);
  if (!stream) return;
  stream->Write(text);
  if (!stream->Close()) return;
  file->MacCreator("VKQ5");
  file->MacType("pref");
}
