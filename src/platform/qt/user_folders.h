#pragma once

#include <QStandardPaths>
#include <string>

namespace platform::qt {

// The user's own folder of that kind (the XDG config or data folder), or "" when the
// environment names no user folder at all: without HOME, Qt would give a folder at the root of
// the file system, which belongs to nobody's account.
std::string UserFolder(QStandardPaths::StandardLocation location, const char* xdgVariable);

}  // namespace platform::qt
