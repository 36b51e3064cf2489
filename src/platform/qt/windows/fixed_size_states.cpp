#include "platform/qt/windows/fixed_size_states.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace platform::qt {

namespace {
// Long enough for a compositor on a busy machine, short enough that a window the window system
// never maximised is not left resizable for long.
constexpr int kRequestAnswerMs = 3000;
// Weston does not answer a request to leave a state that the window has acknowledged but not yet
// shown in a frame; by then it has.
constexpr int kRefusalAnswerMs = 250;
}  // namespace

FixedSizeStates::FixedSizeStates(Size size) : size_(std::move(size)) {
  answerWait_.setSingleShot(true);
  connect(&answerWait_, &QTimer::timeout, this, [this] { NoAnswer(); });
}

void FixedSizeStates::Watch(QWindow* window) {
  if (window == window_) return;
  if (window_) {
    window_->removeEventFilter(this);
    disconnect(window_, nullptr, this, nullptr);
  }
  window_ = window;
  if (!window_) return;
  granted_ = window_->windowStates();
  window_->installEventFilter(this);
  // Emitted at once when anyone asks, before the window system has seen the request.
  connect(window_, &QWindow::windowStateChanged, this, [this] { Requested(window_->windowStates()); });
}

bool FixedSizeStates::eventFilter(QObject* watched, QEvent* event) {
  // Only the window system sends this event: it reports what it has granted.
  if (watched == window_ && event->type() == QEvent::WindowStateChange) Granted(window_->windowStates());
  return false;
}

void FixedSizeStates::Requested(Qt::WindowStates states) {
  if (!(states & kRefused) || (granted_ & kRefused) || !size_.fixed()) return;
  if (MustTakeTheGivenSize(states)) Release();
  answerWait_.start(kRequestAnswerMs);
}

void FixedSizeStates::Granted(Qt::WindowStates states) {
  granted_ = states;
  answerWait_.stop();
  if (!(states & kRefused)) {
    if (released_) Restore();
    return;
  }
  if (!released_ && !size_.fixed()) return;
  // Released already, unless granted unasked: no compositor tried does that to a fixed size.
  if (MustTakeTheGivenSize(states)) Release();
  // Once the window system has finished applying the state.
  QTimer::singleShot(0, this, [this] { AskBackToNormal(); });
}

void FixedSizeStates::AskBackToNormal() {
  if (!window_ || !(granted_ & kRefused)) return;
  window_->setWindowStates(window_->windowStates() & ~kRefused);
  answerWait_.start(kRefusalAnswerMs);
}

// A maximised window must fill the area it is given. A full-screen one may be smaller, never
// larger (a game window on a 1024 x 600 screen is): only then does its size go, since letting it
// go made Qt stop drawing the window on Weston, which then never answered the way back.
bool FixedSizeStates::MustTakeTheGivenSize(Qt::WindowStates states) const {
  if (states & Qt::WindowMaximized) return true;
  const QScreen* screen = window_ ? window_->screen() : nullptr;
  if (!(states & Qt::WindowFullScreen) || !screen) return false;
  return window_->width() > screen->size().width() || window_->height() > screen->size().height();
}

void FixedSizeStates::Release() {
  if (released_) return;
  released_ = true;
  size_.release();
}

void FixedSizeStates::Restore() {
  released_ = false;
  size_.restore();
}

void FixedSizeStates::NoAnswer() {
  if (!window_) return;
  if (granted_ & kRefused) {
    AskBackToNormal();  // again: Qt sends the request again while the state is still granted
    return;
  }
  // A Wayland compositor may grant the request however late its answer is read (on a busy
  // machine this program may not run for seconds), and ends the program if the window has its
  // fixed size again by then. Weston, mutter and KWin all answer, granting or refusing, so a
  // window that has let its size go keeps waiting for that answer.
  if (released_ && QGuiApplication::platformName() == QLatin1String("wayland")) return;
  // The request was never granted: the window's state goes back without a word to the window system.
  window_->setWindowStates(window_->windowStates() & ~kRefused);
  Restore();
}

}  // namespace platform::qt
