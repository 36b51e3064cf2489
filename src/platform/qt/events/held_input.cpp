#include "platform/qt/events/held_input.h"

#include <QCoreApplication>

#include "platform/event_scope.h"

namespace platform::qt {

HeldInput::HeldInput() {
  if (auto* application = QCoreApplication::instance()) application->installEventFilter(this);
}

HeldInput::~HeldInput() = default;

// Input reaches a top-level window first, which then routes it to a widget; holding it
// there lets the routing (the control under the pointer, the one that took the button)
// happen when it is delivered. Menu shortcuts go straight to their action.
bool HeldInput::IsUserInput(const QObject* receiver, const QEvent* event) {
  if (event->type() == QEvent::Shortcut) return true;
  if (!receiver->isWindowType()) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
      return true;
    case QEvent::Close:
      // Every close request reaches the window as the window system's, QWindow::close() too
      // (Qt 6.4's Wayland plugin closes so); only the widget's own close event is told otherwise.
      return event->spontaneous();
    default:
      return false;
  }
}

// Held while the hook runs; and while earlier input still waits, so that nothing overtakes
// it, unless a handler runs its own event loop (a message box), which must get its clicks.
bool HeldInput::MustWait() const { return holding_ > 0 || (!held_.empty() && !EventScope::InHandler()); }

bool HeldInput::eventFilter(QObject* receiver, QEvent* event) {
  if (event == delivering_ || !IsUserInput(receiver, event) || !MustWait()) return false;
  held_.push_back({receiver, std::unique_ptr<QEvent>(event->clone())});
  DeliverWhenIdle();
  return true;
}

// Delivery goes through the event loop once no handler runs, so that painting and timers
// go on between two held events, and a handler started by one ends before the next.
void HeldInput::DeliverWhenIdle() {
  if (deliveryAsked_) return;
  deliveryAsked_ = true;
  QPointer<HeldInput> self(this);
  EventScope::WhenIdle([self] {
    if (self)
      QMetaObject::invokeMethod(
          self, [self] { self->DeliverNext(); }, Qt::QueuedConnection);
  });
}

void HeldInput::DeliverNext() {
  deliveryAsked_ = false;
  if (EventScope::InHandler()) {
    DeliverWhenIdle();
    return;
  }
  while (!held_.empty() && !held_.front().receiver) held_.pop_front();  // its window has gone
  if (held_.empty()) return;
  Held next = std::move(held_.front());
  held_.pop_front();
  delivering_ = next.event.get();
  QCoreApplication::sendEvent(next.receiver, next.event.get());
  delivering_ = nullptr;
  if (!held_.empty()) DeliverWhenIdle();
}

}  // namespace platform::qt
