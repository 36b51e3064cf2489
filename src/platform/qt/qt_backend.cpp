#include "platform/qt/qt_backend.h"

#include <malloc.h>

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>
#include <utility>

#include "platform/event_scope.h"
#include "platform/qt/controls/control_peers.h"
#include "platform/qt/embedded_resources.h"
#include "platform/qt/events/error_relay.h"
#include "platform/qt/pictures/extension_icon_style.h"
#include "platform/qt/pictures/qt_picture.h"
#include "platform/qt/random_source.h"
#include "platform/qt/sound/process_mixer.h"
#include "platform/qt/speech/speech_queue.h"
#include "platform/qt/windows/error_box.h"
#include "platform/qt/windows/window_peer.h"
#include "platform/user_folders.h"

namespace platform::qt {

namespace {

constexpr int kOwnMappingFromBytes = 128 * 1024;

}  // namespace

QtBackend::QtBackend() {
  // The program ends through Quit only; between two windows there may be a moment with
  // none shown.
  QApplication::setQuitOnLastWindowClosed(false);
  // Every window's menu bar asks the style for its extension arrow as it is made.
  UseExtensionIconStyle();
  // Pictures are decoded while shown and freed after. A fixed threshold gives each large block
  // a mapping of its own, returned at once when freed; glibc would otherwise raise the threshold
  // at the first such free and keep the later blocks in a heap that seldom shrinks.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingFromBytes);
}

QtBackend::~QtBackend() {
  speech_.reset();
  ProcessMixer::Close();
}

std::unique_ptr<WindowPeer> QtBackend::MakeWindowPeer(Window& window) {
  return std::make_unique<QtWindowPeer>(window, menus_);
}

std::unique_ptr<ControlPeer> QtBackend::MakeControlPeer(Control& control) {
  auto* window = dynamic_cast<QtWindowPeer*>(control.Owner().Peer());
  if (!window) return nullptr;
  return qt::MakeControlPeer(control, *window);
}

std::shared_ptr<Picture> QtBackend::NewPicture(int width, int height, int) {
  return QtPicture::Blank(width, height);
}

std::unique_ptr<ResourceAccess> QtBackend::ResourceFork() { return MakeResourceAccess(); }

std::unique_ptr<RandomSource> QtBackend::NewRandomSource() { return std::make_unique<SeededRandomSource>(); }

void QtBackend::DoBackgroundTasks() { backgroundTasks_.Run(); }

void QtBackend::MsgBox(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), QString::fromStdString(text),
                  QMessageBox::Ok);
  RunningEventLoop running;
  box.exec();
  RethrowPendingError();
}

void QtBackend::ReportUnhandledError(const std::string& report) {
  Backend::ReportUnhandledError(report);
  ShowUnhandledErrorOnScreen(report);
}

void QtBackend::RequestQuit(int exitCode) {
  EventScope::WhenIdle([this, exitCode] {
    QMetaObject::invokeMethod(
        qApp, [this, exitCode] { Quit(exitCode); }, Qt::QueuedConnection);
  });
}

void QtBackend::Quit(int exitCode) {
  RunGuarded([] { windows::CloseAll(); });
  // A quit that comes before the main loop runs (while start-up waits for something)
  // ends the main loop as soon as it would start.
  quitCode_ = exitCode;
  if (AnyEventLoopRunning()) QCoreApplication::exit(exitCode);
}

void QtBackend::ShowURL(const std::string& url) {
  // Nothing tells the program whether a browser opened. Where Qt knows no way to open an
  // address (a platform without a desktop), hand it to the desktop's opener directly: as a
  // single argument, never through a shell.
  const QString address = QString::fromStdString(url);
  if (!QDesktopServices::openUrl(QUrl(address)))
    QProcess::startDetached(QStringLiteral("xdg-open"), {address});
}

bool QtBackend::Gestalt(const std::string&, std::int32_t&) { return false; }

void QtBackend::Speak(const std::string& text, bool interrupt) {
  if (!speech_) speech_ = std::make_unique<SpeechQueue>();
  speech_->Speak(text, interrupt);
}

bool QtBackend::Speaking() const { return speech_ && speech_->Busy(); }

std::string QtBackend::PreferencesFolderPath() { return UserConfigFolder(); }

std::string QtBackend::ApplicationSupportFolderPath() { return UserDataFolder(); }

void QtBackend::MenusChanged() { menus_.Update(); }

int QtBackend::RunEventLoop() {
  RethrowPendingError();
  if (auto quitCode = std::exchange(quitCode_, std::nullopt)) return *quitCode;
  int exitCode = 0;
  {
    RunningEventLoop running;
    exitCode = QApplication::exec();
  }
  quitCode_.reset();
  RethrowPendingError();
  return exitCode;
}

}  // namespace platform::qt
