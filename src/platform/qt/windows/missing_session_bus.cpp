#include "platform/qt/windows/missing_session_bus.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace platform::qt {

namespace {

// As D-Bus looks for it when no address is set: a socket of the user's at "bus" in the runtime
// folder, which a systemd user session keeps.
bool UsersBusInRuntimeFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime) return false;
  struct stat bus;
  const std::string path = std::string(runtime) + "/bus";
  return ::lstat(path.c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode) && bus.st_uid == ::getuid();
}

}  // namespace

void RunWithoutASessionBusWhereThereIsNone() {
  // D-Bus takes an empty address for none.
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if ((address && *address) || UsersBusInRuntimeFolder()) return;
  // An address of no known kind: every attempt to connect fails at once, and nothing is started.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace platform::qt
