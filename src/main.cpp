#include <QApplication>
#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/backend.h"
#include "platform/qt/events/quit_signals.h"
#include "platform/qt/pictures/font_database_warm_up.h"
#include "platform/qt/pictures/window_icon.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/windows/late_frames.h"
#include "platform/qt/windows/missing_session_bus.h"
#include "shell/application_id.h"
#include "shell/start_up.h"

namespace {

// Writable, as the arguments of QApplication are.
char applicationId[sizeof kApplicationId];
char nameOption[] = "-name";

// The arguments with the application id as the X11 instance name, the first half of the windows'
// WM_CLASS, which the launcher's StartupWMClass names: so X11 desktops tie the windows to the
// launcher. A -name given on the command line comes later and still wins.
std::vector<char*> WithInstanceName(int argc, char* argv[]) {
  std::copy(std::begin(kApplicationId), std::end(kApplicationId), applicationId);
  std::vector<char*> arguments(argv, argv + argc);
  arguments.insert(arguments.begin() + (argc > 0 ? 1 : 0), {nameOption, applicationId});
  arguments.push_back(nullptr);
  return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::vector<char*> arguments = WithInstanceName(argc, argv);
  int count = static_cast<int>(arguments.size()) - 1;
  platform::qt::KeepWindowsShownWhileFramesAreLate();
  platform::qt::RunWithoutASessionBusWhereThereIsNone();
  QApplication application(count, arguments.data());
  QApplication::setApplicationName(QStringLiteral("QV Vader Azava Zezu"));
  // Wayland desktops tie the windows to the launcher by this name.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
  platform::qt::FontDatabaseWarmUp fonts;
  // The launcher's icon, on every window the game opens.
  QApplication::setWindowIcon(platform::qt::WindowIcon());
  // Sound starts on first use and plays on in silence when the machine has no sound device,
  // so every wait for a sound still ends.
  platform::qt::QtBackend backend;
  platform::SetBackend(&backend);
  platform::qt::QuitOnSignals quitOnSignals;
  int exitCode = RunProgram();
  platform::SetBackend(nullptr);
  return exitCode;
}
