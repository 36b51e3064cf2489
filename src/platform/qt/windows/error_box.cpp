/*
 * Shows an error report in a modal critical box titled with the application's name, and skips it
 * on the offscreen and minimal platforms.
 */
#include "platform/qt/windows/error_box.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/qt/events/error_relay.h"

namespace platform::qt {

void ShowUnhandledErrorBox(const std::string& report) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), QString::fromStdString(report),
                  QMessageBox::Ok);
  // Kept in scope for the whole of exec, the box's own event loop.
  RunningEventLoop running;
  box.exec();
}

void ShowUnhandledErrorOnScreen(const std::string& report) {
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return;
  ShowUnhandledErrorBox(report);
}

}  // namespace platform::qt
