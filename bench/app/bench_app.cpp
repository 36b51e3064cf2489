// The game's own benchmark program: `bench_app session [games]` starts the program and drives
// it through its widgets (see session.h). Figures are printed as key=value lines for
// bench/app/run. The start-up alone is measured by bench_app_startup (startup_watch.cpp).

#include <QApplication>
#include <cstdlib>

#include "platform/application.h"
#include "platform/backend.h"
#include "platform/event_scope.h"
#include "platform/qt/qt_backend.h"
#include "platform/window.h"
#include "session.h"
#include "shell/start_up.h"

namespace {

int Session(int games) {
  StartUp();
  const int exitCode = RunSession(games);
  platform::windows::CloseAll();
  platform::EventScope::RunIdleWork();
  EndOfRun();
  platform::RegisterApplication(nullptr);
  return exitCode;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("QV Vader Azava Zezu"));
  platform::qt::QtBackend backend;
  platform::SetBackend(&backend);
  const int exitCode = Session(argc > 2 ? std::atoi(argv[2]) : 10);
  platform::SetBackend(nullptr);
  return exitCode;
}
