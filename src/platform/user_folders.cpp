#include "platform/user_folders.h"

#include <cstdlib>

namespace platform {

namespace {

// The XDG base directory rules ignore a relative value: it would name a different folder
// from every working folder the program starts in.
const char* AbsoluteFolderIn(const char* variable) {
  const char* value = std::getenv(variable);
  return value && value[0] == '/' ? value : nullptr;
}

}  // namespace

std::string UserFolder(const char* xdgVariable, const char* underHome) {
  if (const char* folder = AbsoluteFolderIn(xdgVariable)) return folder;
  const char* home = AbsoluteFolderIn("HOME");
  if (!home) return {};
  std::string folder = home;
  if (folder.back() != '/') folder += '/';
  return folder + underHome;
}

std::string UserConfigFolder() { return UserFolder("XDG_CONFIG_HOME", ".config"); }

std::string UserDataFolder() { return UserFolder("XDG_DATA_HOME", ".local/share"); }

}  // namespace platform
