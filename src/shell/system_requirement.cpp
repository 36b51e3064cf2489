#include <cstdint>
#include <string>

#include "platform/system.h"
#include "shell/app.h"

namespace {
constexpr std::int32_t kMinimumSystemVersion = 0x1040;  // 10.4.0, digits in hexadecimal
}

// A system that cannot tell its version is taken to be new enough.
bool App::mMacSystemRequirementMet() {
  std::int32_t version = 0;
  if (!platform::Gestalt("sysv", version)) return true;
  if (version < kMinimumSystemVersion) {
    std::string message =
        "This program requires Mac OS X 10.4 or higher." + platform::EndOfLine() +
        "Versions of this program for other and older operating systems may be found on the "
        "product web site at " PRODUCT_WEB_ADDRESS;
    platform::MsgBox(message);
    return false;
  }
  return true;
}
