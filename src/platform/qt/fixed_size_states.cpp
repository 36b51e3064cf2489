#include "platform/qt/fixed_size_states.h"

#include <QEvent>

namespace platform::qt {

namespace {
// Long enough for a compositor on a busy machine, short enough that a window the window system
// never maximised is not left resizable for long.
constexpr int kAnswerWaitMs = 3000;
}  // namespace

FixedSizeStates::FixedSizeStates(Size size) : size_(std::move(size)) {
  answerWait_.setSingleShot(true);
  answerWait_.setInterval(kAnswerWaitMs);
  connect(&answerWait_, &QTimer::timeout, this, [this] { GiveUpWaiting(); });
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
  Release();
  answerWait_.start();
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
  Release();
  QPointer<QWindow> window = window_;
  QTimer::singleShot(0, this, [window] {
    if (window) window->setWindowStates(window->windowStates() & ~kRefused);
  });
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

void FixedSizeStates::GiveUpWaiting() {
  if (!window_ || (granted_ & kRefused)) return;
  window_->setWindowStates(window_->windowStates() & ~kRefused);
  Restore();
}

}  // namespace platform::qt
