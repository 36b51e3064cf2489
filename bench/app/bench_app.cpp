// The game's own benchmark program. `bench_app startup` starts the program as main() does
// and ends it at the title window's first frame, printing the time from exec and the peak
// memory. `bench_app session [games]` starts it and drives it through its widgets (see
// session.h). Figures are printed as key=value lines for bench/app/run.

#include <QApplication>
#include <cstdlib>
#include <string>

#include "first_frame.h"
#include "platform/application.h"
#include "platform/backend.h"
#include "platform/event_scope.h"
#include "platform/qt/qt_backend.h"
#include "platform/system.h"
#include "platform/window.h"
#include "session.h"
#include "shell/start_up.h"

namespace {

int StartUpToFirstFrame() {
  FirstFrameWatch watch([] {
    PrintStartUpFigures();
    platform::Quit(0);
  });
  return RunProgram();
}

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
  const std::string mode = argc > 1 ? argv[1] : "startup";
  const int exitCode =
      mode == "session" ? Session(argc > 2 ? std::atoi(argv[2]) : 10) : StartUpToFirstFrame();
  platform::SetBackend(nullptr);
  return exitCode;
}
