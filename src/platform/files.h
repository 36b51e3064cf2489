#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "platform/descriptor.h"

namespace platform {

class TextInputStream;
class TextOutputStream;

// An item of the file system: a file or a folder that may or may not exist.
class FolderItem {
 public:
  explicit FolderItem(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& Path() const { return path_; }
  bool Exists() const;
  bool Directory() const;
  // When the item was last written; nothing when it does not exist.
  std::optional<std::filesystem::file_time_type> ModificationTime() const;
  // The item of that name in this folder; nullptr when no such item can be formed (this
  // item is no folder, or the name is no plain file name).
  std::shared_ptr<FolderItem> Child(const std::string& name) const;
  // nullptr when the item cannot be opened as a text file.
  std::unique_ptr<TextInputStream> OpenAsTextFile() const;
  // Makes this item a folder, with any folders missing on its way; true when it is one now.
  bool CreateAsFolder() const;
  // Creates or replaces the file; nullptr when it cannot be created. The old file stays
  // as it was until the new one has been written whole and closed. Temporaries that
  // killed runs left beside the file are removed. A file kept as a link of the user's own stays
  // one: the file it leads to is the one replaced; another user's link is replaced itself. The
  // file replaced passes on its permissions, and its group where the user owns it.
  std::unique_ptr<TextOutputStream> CreateTextFile() const;
  // Removes the file, or the link when it is one; a folder stays. True when it is gone.
  bool Delete() const;
  // True when both items lead to one and the same file.
  bool SameFileAs(const FolderItem& other) const;
  // Type and creator codes have no meaning on this platform.
  void MacCreator(const std::string&) {}
  void MacType(const std::string&) {}

 private:
  std::filesystem::path path_;
};

// The user's preferences folder and application-support folder (the XDG config and data
// folders); nullptr when the platform gives none.
std::shared_ptr<FolderItem> PreferencesFolder();
std::shared_ptr<FolderItem> ApplicationSupportFolder();

// Reads a text file line by line. Lines end in "\n", "\r\n" or "\r". Reading stops at a
// limit, so a huge or endless file cannot stall the reader.
class TextInputStream {
 public:
  static constexpr std::size_t kDefaultLimit = 64 * 1024;

  explicit TextInputStream(std::ifstream in, std::size_t limit = kDefaultLimit)
      : in_(std::move(in)), remaining_(limit) {}
  // The text up to the next line end, without it.
  std::string ReadLine();
  bool EndOfFile();
  void Close() { in_.close(); }

 private:
  int Next();
  int Peek();

  std::ifstream in_;
  std::size_t remaining_;
};

// Writes a text file into a temporary beside it and puts it in place on Close. Both are named
// within their folder's descriptor, so a folder path near the system's limit does not make
// the temporary's longer name too long.
class TextOutputStream {
 public:
  TextOutputStream(Descriptor folder, std::string target, std::string temporary, Descriptor file)
      : folder_(std::move(folder)),
        target_(std::move(target)),
        temporary_(std::move(temporary)),
        file_(std::move(file)) {}
  ~TextOutputStream();
  void Write(const std::string& text);
  // True when the file now holds everything written; otherwise the old file is as it was.
  bool Close();

 private:
  Descriptor folder_;
  std::string target_, temporary_;  // names in that folder
  Descriptor file_;
  bool failed_ = false;
  bool closed_ = false;
};

}  // namespace platform
