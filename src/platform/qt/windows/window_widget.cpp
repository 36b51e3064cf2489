#include "platform/qt/windows/window_widget.h"

#include <QCloseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "platform/qt/events/error_relay.h"
#include "platform/qt/pictures/qt_picture.h"

namespace platform::qt {

QSize ContentWidget::sizeHint() const {
  return window_ ? QSize(window_->Width(), window_->Height()) : QWidget::sizeHint();
}

void ContentWidget::paintEvent(QPaintEvent*) {
  if (!window_) return;
  QPainter painter(this);
  if (window_->HasBackColor()) {
    Color back = window_->BackColor();
    painter.fillRect(rect(), QColor(back.red, back.green, back.blue));
  }
  backdrop_ = ShownPixels(window_->Backdrop(), *this);
  if (backdrop_) painter.drawImage(0, 0, *backdrop_);
}

void ContentWidget::showEvent(QShowEvent*) {
  if (window_) PreparePixels(window_->Backdrop(), *this);
}

void ContentWidget::hideEvent(QHideEvent*) { backdrop_.reset(); }

WindowWidget::WindowWidget(Window& window)
    : window_(&window),
      menuBar_(new QMenuBar(this)),
      content_(new ContentWidget(window, this)),
      states_({[this] { return window_ && !window_->Resizeable(); }, [this] { ReleaseSize(); },
               [this] { RestoreSize(); }}) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(menuBar_);
  layout->addWidget(content_);
  menuBar_->hide();  // until the window has a menu bar
}

void WindowWidget::Detach() {
  window_ = nullptr;
  content_->Detach();
}

void WindowWidget::ReleaseSize() {
  layout()->setSizeConstraint(QLayout::SetNoConstraint);
  // Smaller too: the area given may be smaller than the window (the game window on a small screen).
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void WindowWidget::RestoreSize() {
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  layout()->activate();
}

bool WindowWidget::event(QEvent* event) {
  if (event->type() == QEvent::Show) states_.Watch(windowHandle());
  // A Wayland compositor applies what it configured (mutter 43: the place it gave a window just
  // mapped) only at the window's next frame, which a window at rest draws only when something in
  // it changes: the game window moved seconds after it appeared, as the pointer reached its menus.
  if (event->type() == QEvent::ActivationChange) update();
  if (event->type() == QEvent::WindowActivate && window_) {
    Window* window = window_;
    RunGuarded([window] { windows::Activated(*window); });
  }
  return QWidget::event(event);
}

// The program closes a window through the platform, which hides this widget without a close
// event; so a close event is always a request from outside the program, whatever Qt's
// spontaneous flag says (Qt 6.4's Wayland plugin delivers the compositor's close through
// QWindow::close(), which looks like a program's own close).
void WindowWidget::closeEvent(QCloseEvent* event) {
  if (!window_ || !window_->IsOpen()) {
    event->accept();  // the program has closed the window already, or is closing it
    return;
  }
  // Ignored whatever follows: an accepted close would destroy the native window behind the
  // program's back. The platform's Close hides this widget once the window's close event has run.
  event->ignore();
  if (!window_->CloseButton()) return;
  Window* window = window_;
  RunGuarded([window] { window->Close(); });
}

}  // namespace platform::qt
