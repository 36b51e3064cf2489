#pragma once

#include <string>

namespace platform {

// The user's own folder of one XDG kind: the variable's value when it names an absolute
// folder, else the folder of that name under HOME; "" when the environment names no folder of
// the user's at all (no HOME, or a relative one: a folder at the root of the file system or
// under the working folder belongs to nobody's account). The path keeps the environment's
// bytes, so a home whose name is not UTF-8 is still the home.
std::string UserFolder(const char* xdgVariable, const char* underHome);

// The XDG config folder and the XDG data folder.
std::string UserConfigFolder();
std::string UserDataFolder();

}  // namespace platform
