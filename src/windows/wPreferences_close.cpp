#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/system.h"
#include "shell/globals.h"
#include "shell/preferences_file.h"
#include "windows/wPreferences.h"

namespace {

std::shared_ptr<platform::FolderItem> FileIn(const std::shared_ptr<platform::FolderItem>& folder) {
  return folder ? folder->Child(kPreferencesFileName) : nullptr;
}

// The file written whole in that folder, or nullptr when the folder would not take it (it
// could not be made, the file could not be created, written, flushed or put in place). A
// missing folder is made first (a fresh account may have no ~/.config yet): a file sent
// elsewhere for want of the folder would be lost once anything else makes it.
std::shared_ptr<platform::FolderItem> WriteIn(const std::shared_ptr<platform::FolderItem>& folder,
                                              const std::string& text) {
  if (folder && !folder->Exists()) folder->CreateAsFolder();
  auto file = FileIn(folder);
  auto stream = file ? file->CreateTextFile() : nullptr;
  if (!stream) return nullptr;
  stream->Write(text);
  return stream->Close() ? file : nullptr;
}

// A copy that an earlier save left in the application-support folder would compete with the
// one just written at the next start, and a clock set ahead when it was written would let it
// win. A link that leads to it is the file itself, which stays.
void RemoveFallbackCopy(const platform::FolderItem& written) {
  auto copy = FileIn(platform::ApplicationSupportFolder());
  if (copy && copy->Exists() && !copy->SameFileAs(written)) copy->Delete();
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
// folder that cannot be made, gives no item or will not take the file whole.
void wPreferences::WritePreferencesFile(const std::string& text) {
  auto file = WriteIn(platform::PreferencesFolder(), text);
  if (file)
    RemoveFallbackCopy(*file);
  else
    file = WriteIn(platform::ApplicationSupportFolder(), text);
  if (!file) return;
  file->MacCreator("VKQ5");
  file->MacType("pref");
}
