#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <string_view>
#include <system_error>
#include <tuple>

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

// The name of the temporary that a process writes a file's new text into, beside the file.
// Built step by step: GCC 12's Release build mistakes a chain of "+" for overlapping copies.
std::string TemporaryPrefix(const fs::path& file) {
  std::string prefix = ".";
  prefix += file.filename().string();
  prefix += ".new-";
  return prefix;
}

bool ProcessRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// A process names its temporary after itself, and adds "-<try>" when something already lies at
// that name (nothing found there is ever opened).
std::string TemporaryName(const fs::path& file, int attempt) {
  std::string name = TemporaryPrefix(file);
  name += std::to_string(::getpid());
  if (attempt > 0) {
    name += '-';
    name += std::to_string(attempt);
  }
  return name;
}

bool IsNumber(std::string_view text, std::size_t maxDigits) {
  return !text.empty() && text.size() <= maxDigits &&
         text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The pid a temporary of that prefix was named after; 0 for any other name.
pid_t WriterOf(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return 0;
  name.remove_prefix(prefix.size());
  const std::size_t dash = name.find('-');
  if (dash != std::string_view::npos && !IsNumber(name.substr(dash + 1), 9)) return 0;
  name = name.substr(0, dash);
  if (!IsNumber(name, 9)) return 0;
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

bool Exists(const fs::path& item) {
  struct stat status;
  return ::lstat(item.c_str(), &status) == 0;
}

// Where a link of the user's own leads, read from the very link whose owner was checked, so that
// a link swapped in meanwhile is never read; nothing when the item is no link, or another user's.
std::optional<fs::path> OwnLinksTarget(const fs::path& item) {
  const Descriptor link(::open(item.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  struct stat status;
  if (!link || ::fstat(link.get(), &status) != 0 || !S_ISLNK(status.st_mode) || status.st_uid != ::geteuid())
    return std::nullopt;
  std::string target(PATH_MAX, '\0');
  const ssize_t length = ::readlinkat(link.get(), "", target.data(), target.size());
  if (length <= 0 || static_cast<std::size_t>(length) == target.size()) return std::nullopt;
  target.resize(static_cast<std::size_t>(length));
  return target;
}

// A file kept as a link of the user's own (as dotfile managers keep them) is written where the
// link leads, so that the link and the file it leads to both stay. A link another user made is
// replaced itself and what it leads to is left alone, as the kernel's protected links do in
// shared folders: anyone who may write to the folder could otherwise aim the save at any file of
// the user's. A link that leads nowhere, or round in a circle, is replaced too.
fs::path WrittenThrough(const fs::path& file) {
  constexpr int kMostLinksFollowed = 40;  // as many as the kernel follows
  fs::path item = file;
  for (int followed = 0; followed < kMostLinksFollowed; ++followed) {
    const std::optional<fs::path> target = OwnLinksTarget(item);
    if (!target) return Exists(item) ? item : file;
    item = item.parent_path() / *target;  // a target from the root replaces the whole path
  }
  return file;
}

// The new file keeps who may read the one it replaces: its permissions, and its group where the
// user owns it (a group the user no longer belongs to cannot be given; the user's own stays). A
// link replaced passes nothing on; a new file takes the umask.
void KeepAccessOf(const Descriptor& folder, const std::string& name, const Descriptor& file) {
  struct stat old;
  if (::fstatat(folder.get(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(old.st_mode)) return;
  if (old.st_uid == ::geteuid()) std::ignore = ::fchown(file.get(), static_cast<uid_t>(-1), old.st_gid);
  std::ignore = ::fchmod(file.get(), old.st_mode & 0777);
}

// A temporary is always a new file: whatever lies at its name already (a link, a pipe, a
// folder, another run's file) is neither followed nor opened, and the next name is tried.
Descriptor CreateTemporary(const Descriptor& folder, const fs::path& file, std::string& name) {
  constexpr int kAttempts = 16;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    name = TemporaryName(file, attempt);
    Descriptor created(
        ::openat(folder.get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (created || errno != EEXIST) return created;
  }
  return Descriptor();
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
  const fs::path file = WrittenThrough(path_);
  std::error_code ec;
  if (fs::is_directory(file, ec)) return nullptr;
  Descriptor folder(::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder) return nullptr;
  RemoveStaleTemporaries(file);
  std::string temporary;
  Descriptor created = CreateTemporary(folder, file, temporary);
  if (!created) return nullptr;
  KeepAccessOf(folder, file.filename().string(), created);
  return std::make_unique<TextOutputStream>(std::move(folder), file.filename().string(), temporary,
                                            std::move(created));
}

bool FolderItem::Delete() const { return ::unlink(path_.c_str()) == 0; }

bool FolderItem::SameFileAs(const FolderItem& other) const {
  std::error_code ec;
  return fs::equivalent(path_, other.path_, ec);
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

void TextOutputStream::Write(const std::string& text) {
  std::string_view rest = text;
  while (!failed_ && !rest.empty()) {
    const ssize_t written = ::write(file_.get(), rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0)
      failed_ = true;
    else
      rest.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Flushed to the disk before the rename, so that a crash right after it cannot leave an empty
// file behind; a disk that fills up may say so only at the flush or the close.
bool TextOutputStream::Close() {
  if (closed_) return false;
  closed_ = true;
  bool written = !failed_ && ::fsync(file_.get()) == 0;
  written = file_.Close() && written;
  if (written && ::renameat(folder_.get(), temporary_.c_str(), folder_.get(), target_.c_str()) == 0)
    return true;
  ::unlinkat(folder_.get(), temporary_.c_str(), 0);
  return false;
}

}  // namespace platform
