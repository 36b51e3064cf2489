#include <QApplication>

#include "platform/backend.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/quit_signals.h"
#include "shell/start_up.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("QV Vader Azava Zezu"));
  // Sound opens on first use and falls back to SDL's dummy driver when the machine has no
  // sound device, so every wait for a sound still ends.
  platform::qt::QtBackend backend;
  platform::SetBackend(&backend);
  platform::qt::QuitOnSignals quitOnSignals;
  int exitCode = RunProgram();
  platform::SetBackend(nullptr);
  return exitCode;
}
