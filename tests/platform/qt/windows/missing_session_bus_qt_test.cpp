/*
 * Checks, for each environment in a table, what RunWithoutASessionBusWhereThereIsNone leaves in
 * DBUS_SESSION_BUS_ADDRESS. Each case gets a fresh folder under the temporary directory and may
 * place a listening Unix socket or a plain file named bus there. It then points XDG_RUNTIME_DIR at
 * the folder or leaves it unset, sets the address and calls the function once. The cases expect
 * "disabled:" wherever no address is given and nothing listens at the bus name, and the variable
 * left as it was otherwise.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "platform/qt/windows/missing_session_bus.h"
#include "support/scoped_variable.h"

namespace fs = std::filesystem;

namespace {

// What the runtime folder holds at the name bus before the call; kNoRuntimeFolderSet instead
// leaves XDG_RUNTIME_DIR unset.
enum class AtRuntimeBus { kNothing, kTheUsersSocket, kAPlainFile, kNoRuntimeFolderSet };

// The name becomes the gtest case name through the instantiation's lambda, so it may hold only
// letters, digits and underscores.
struct SessionBusCase {
  const char* name;
  const char* address;  // nullptr: unset
  AtRuntimeBus atRuntimeBus;
  const char* addressAfter;  // nullptr: still unset
};

const SessionBusCase kSessionBusCases[] = {
    {"NoAddressAndNoBus", nullptr, AtRuntimeBus::kNothing, "disabled:"},
    {"NoAddressAndNoRuntimeFolder", nullptr, AtRuntimeBus::kNoRuntimeFolderSet, "disabled:"},
    {"AnEmptyAddress", "", AtRuntimeBus::kNothing, "disabled:"},
    {"NoAddressAndAFileThatIsNoSocketAtTheBusName", nullptr, AtRuntimeBus::kAPlainFile, "disabled:"},
    // D-Bus finds the bus of a systemd user session there by itself.
    {"NoAddressAndTheUsersBusInTheRuntimeFolder", nullptr, AtRuntimeBus::kTheUsersSocket, nullptr},
    {"AnAddressOfTheDesktops", "unix:path=/run/user/1000/bus", AtRuntimeBus::kNothing,
     "unix:path=/run/user/1000/bus"},
};

void PrintTo(const SessionBusCase& c, std::ostream* out) { *out << c.name; }

// A listening socket at the path, as a bus has.
bool ListenAt(const fs::path& path, int& socketOut) {
  // socketOut is written even when socket() fails, so TearDown can tell by -1 that there is
  // nothing to close; the zeroed address keeps the last byte of sun_path as the path's end.
  socketOut = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  return socketOut >= 0 && ::bind(socketOut, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
         ::listen(socketOut, 1) == 0;
}

class MissingSessionBusTest : public ::testing::TestWithParam<SessionBusCase> {
 protected:
  void SetUp() override {
    // Named by process id so that two test programs running at once do not share a folder;
    // anything left at that name is removed first.
    runtime = fs::temp_directory_path() / ("session-bus-test-" + std::to_string(::getpid()));
    fs::remove_all(runtime);
    fs::create_directory(runtime);
  }
  void TearDown() override {
    if (listening >= 0) ::close(listening);
    fs::remove_all(runtime);
  }

  fs::path runtime;
  int listening = -1;
};

TEST_P(MissingSessionBusTest, OnlyAProgramThatWouldStartABusOfItsOwnRunsWithout) {
  const SessionBusCase& c = GetParam();
  switch (c.atRuntimeBus) {
    case AtRuntimeBus::kTheUsersSocket:
      ASSERT_TRUE(ListenAt(runtime / "bus", listening));
      break;
    case AtRuntimeBus::kAPlainFile:
      // The unnamed stream is closed at the end of this statement, so the file is on disk before
      // the call.
      std::ofstream(runtime / "bus") << "not a bus";
      break;
    default:
      break;
  }
  ScopedVariable runtimeFolder(
      "XDG_RUNTIME_DIR", c.atRuntimeBus == AtRuntimeBus::kNoRuntimeFolderSet ? nullptr : runtime.c_str());
  ScopedVariable address("DBUS_SESSION_BUS_ADDRESS", c.address);

  platform::qt::RunWithoutASessionBusWhereThereIsNone();

  // Compared as optionals so that an unset variable and an empty one count as different results.
  const char* after = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  EXPECT_EQ(after ? std::optional<std::string>(after) : std::nullopt,
            c.addressAfter ? std::optional<std::string>(c.addressAfter) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Environments, MissingSessionBusTest, ::testing::ValuesIn(kSessionBusCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
