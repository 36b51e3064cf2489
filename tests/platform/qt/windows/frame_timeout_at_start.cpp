// Built into frame_timeout_at_start together with the program's own main(): prints the late-frame
// setting as the environment holds it while the application object is being made, and ends the
// program there. The program sets it before then, while no other thread can be reading the
// environment; Qt's Wayland plugin reads it later, as each window is made.

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace {

void PrintTheSettingAndEnd() {
  const char* value = std::getenv("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT");
  std::printf("frame_callback_timeout=%s\n", value ? value : "(unset)");
  std::fflush(stdout);
  // Nothing after this moment is asked about: no window, no clean-up.
  std::_Exit(0);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(PrintTheSettingAndEnd)
