/*
 * Gives Qt's writable folder of the kind asked for, or an empty string when neither the XDG
 * variable nor HOME holds an absolute path.
 */
#include "platform/qt/user_folders.h"

#include <cstdlib>

namespace platform::qt {

namespace {

bool NamesAnAbsoluteFolder(const char* variable) {
  const char* value = std::getenv(variable);
  return value && value[0] == '/';
}

}  // namespace

std::string UserFolder(QStandardPaths::StandardLocation location, const char* xdgVariable) {
  if (!NamesAnAbsoluteFolder(xdgVariable) && !NamesAnAbsoluteFolder("HOME")) return {};
  return QStandardPaths::writableLocation(location).toStdString();
}

}  // namespace platform::qt
