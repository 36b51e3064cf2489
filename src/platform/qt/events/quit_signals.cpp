#include "platform/qt/events/quit_signals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>

#include "platform/system.h"

namespace platform::qt {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kGraceMilliseconds = 1000;

// The handler may do nothing but write: it hands the signal's number to the event loop through
// this pair of connected sockets (the self-pipe), where the quit is safe to start.
int wakeUp[2] = {-1, -1};
struct sigaction previous[std::size(kSignals)];

extern "C" void HandOverSignal(int signal) {
  const int savedErrno = errno;
  const char number = static_cast<char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(wakeUp[1], &number, 1);
  errno = savedErrno;
}

void EndByDefaultAction(int signal) {
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

QuitOnSignals::QuitOnSignals() {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, wakeUp) != 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(wakeUp[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { Arrived(); });
  struct sigaction action {};
  action.sa_handler = HandOverSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &action, &previous[i]);
  // The desktop asks its programs to save before the session ends; here saving is closing.
  // Qt tells no logout from a mere checkpoint, so a checkpoint ends the game too, as Qt 5's
  // own session handling closed every program's windows.
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, notifier_.get(),
                   [](QSessionManager&) { platform::Quit(0); });
}

QuitOnSignals::~QuitOnSignals() {
  if (!notifier_) return;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &previous[i], nullptr);
  notifier_.reset();
  ::close(wakeUp[0]);
  ::close(wakeUp[1]);
  wakeUp[0] = wakeUp[1] = -1;
}

void QuitOnSignals::Arrived() {
  char number = 0;
  while (::read(wakeUp[0], &number, 1) == 1) {
    const int signal = number;
    // From now on this signal acts at once, so a second one ends a quit that hangs.
    std::signal(signal, SIG_DFL);
    QTimer::singleShot(kGraceMilliseconds, notifier_.get(), [signal] { EndByDefaultAction(signal); });
    platform::Quit(0);
  }
}

}  // namespace platform::qt
