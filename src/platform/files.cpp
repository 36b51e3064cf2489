#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

#include "platform/backend.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

std::shared_ptr<FolderItem> FolderAt(const std::string& path) {
  if (path.empty()) return nullptr;
  return std::make_shared<FolderItem>(path);
}

// So that a crash right after the rename cannot leave an empty file behind.
void SyncToDisk(const fs::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool FolderItem::Exists() const {
  std::error_code ec;
  return fs::exists(path_, ec);
}

bool FolderItem::Directory() const {
  std::error_code ec;
  return fs::is_directory(path_, ec);
}

std::shared_ptr<FolderItem> FolderItem::Child(const std::string& name) const {
  if (!IsPlainName(name) || !Directory()) return nullptr;
  return std::make_shared<FolderItem>(path_ / name);
}

std::unique_ptr<TextInputStream> FolderItem::OpenAsTextFile() const {
  std::error_code ec;
  if (!fs::is_regular_file(path_, ec)) return nullptr;
  std::ifstream in(path_, std::ios::binary);
  if (!in.is_open()) return nullptr;
  return std::make_unique<TextInputStream>(std::move(in));
}

std::unique_ptr<TextOutputStream> FolderItem::CreateTextFile() const {
  std::error_code ec;
  if (fs::is_directory(path_, ec) || !fs::is_directory(path_.parent_path(), ec)) return nullptr;
  std::string hidden = ".";
  hidden += path_.filename().string();
  hidden += ".new-";
  hidden += std::to_string(::getpid());
  fs::path temporary = path_.parent_path() / hidden;
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  if (!out.is_open()) return nullptr;
  return std::make_unique<TextOutputStream>(path_, temporary, std::move(out));
}

std::shared_ptr<FolderItem> PreferencesFolder() { return FolderAt(CurrentBackend().PreferencesFolderPath()); }

std::shared_ptr<FolderItem> ApplicationSupportFolder() {
  return FolderAt(CurrentBackend().ApplicationSupportFolderPath());
}

int TextInputStream::Next() {
  if (remaining_ == 0) return std::char_traits<char>::eof();
  int c = in_.get();
  if (c != std::char_traits<char>::eof()) --remaining_;
  return c;
}

int TextInputStream::Peek() {
  if (remaining_ == 0 || !in_.good()) return std::char_traits<char>::eof();
  return in_.peek();
}

std::string TextInputStream::ReadLine() {
  std::string line;
  for (int c = Next(); c != std::char_traits<char>::eof(); c = Next()) {
    if (c == '\n') break;
    if (c == '\r') {
      if (Peek() == '\n') Next();
      break;
    }
    line.push_back(static_cast<char>(c));
  }
  return line;
}

bool TextInputStream::EndOfFile() { return Peek() == std::char_traits<char>::eof(); }

TextOutputStream::~TextOutputStream() { Close(); }

bool TextOutputStream::Close() {
  if (closed_) return false;
  closed_ = true;
  out_.flush();
  bool written = out_.good();
  out_.close();
  written = written && !out_.fail();
  std::error_code ec;
  if (written) {
    SyncToDisk(temporary_);
    fs::rename(temporary_, target_, ec);
  }
  if (!written || ec) {
    fs::remove(temporary_, ec);
    return false;
  }
  return true;
}

}  // namespace platform
