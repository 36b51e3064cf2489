#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string_view>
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

// The name of the temporary that a process writes a file's new text into, beside the file.
// Built step by step: GCC 12's Release build mistakes a chain of "+" for overlapping copies.
std::string TemporaryPrefix(const fs::path& file) {
  std::string prefix = ".";
  prefix += file.filename().string();
  prefix += ".new-";
  return prefix;
}

bool ProcessRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// The pid a temporary of that prefix was named after; 0 for any other name.
pid_t WriterOf(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return 0;
  name.remove_prefix(prefix.size());
  if (name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != std::string_view::npos)
    return 0;
  return static_cast<pid_t>(std::stol(std::string(name)));
}

// A process killed between writing its temporary and renaming it leaves the temporary behind.
// A temporary whose writer still runs is being written now and stays.
void RemoveStaleTemporaries(const fs::path& file) {
  const std::string prefix = TemporaryPrefix(file);
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(file.parent_path(), ec)) {
    const pid_t writer = WriterOf(entry.path().filename().string(), prefix);
    if (writer > 0 && writer != ::getpid() && !ProcessRuns(writer)) fs::remove(entry.path(), ec);
  }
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

std::optional<fs::file_time_type> FolderItem::ModificationTime() const {
  std::error_code ec;
  const fs::file_time_type time = fs::last_write_time(path_, ec);
  if (ec) return std::nullopt;
  return time;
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
  RemoveStaleTemporaries(path_);
  std::string hidden = TemporaryPrefix(path_);
  hidden += std::to_string(::getpid());
  fs::path temporary = path_.parent_path() / hidden;
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  if (!out.is_open()) return nullptr;
  return std::make_unique<TextOutputStream>(path_, temporary, std::move(out));
}

// Each missing folder on the way is made private to the user, as the XDG base directory rules
// ask of the folders they name.
bool FolderItem::CreateAsFolder() const {
  if (path_.empty()) return false;
  fs::path made;
  for (const fs::path& part : path_) {
    made /= part;
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return Directory();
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
