#include "platform/qt/background_tasks.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <thread>
#include <utility>

#include "platform/event_scope.h"
#include "platform/qt/error_relay.h"

namespace platform::qt {

namespace {
bool soundStillPlaying = false;
}

BackgroundTasks::BackgroundTasks() : counter_(std::make_unique<EventCounter>()) {}

BackgroundTasks::~BackgroundTasks() = default;

void BackgroundTasks::SoundStillPlaying() { soundStillPlaying = true; }

void BackgroundTasks::Run() {
  const bool didWork = ProcessEvents();
  WakeAfterHandler();
  const bool waitingForSound = std::exchange(soundStillPlaying, false);
  auto now = Clock::now();
  // A loop that follows a wait for a sound (dealing after the chime) is a loop of its own.
  if (waitingForSound || now - lastCall_ > kSameLoop) loopStart_ = now;
  if (!didWork && (waitingForSound || now - loopStart_ >= kFullSpeed))
    std::this_thread::sleep_for(kIdleSleep);
  lastCall_ = Clock::now();
  // A handler that ran in here and failed ends the handler that called the hook too.
  RethrowPendingError();
}

// Processes what may run under a handler; true when Qt delivered anything.
bool BackgroundTasks::ProcessEvents() {
  auto* application = QCoreApplication::instance();
  if (!application) return false;
  application->installEventFilter(counter_.get());
  const unsigned long before = counter_->count;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  application->removeEventFilter(counter_.get());
  return counter_->count != before;
}

// Qt's X11 backend sets aside the input it may not deliver here and looks at it again
// only when woken; without a wake-up once the handler ends, a click made during a card
// turn would wait for the next movement of the mouse.
void BackgroundTasks::WakeAfterHandler() {
  if (wakeQueued_) return;
  wakeQueued_ = true;
  EventScope::WhenIdle([this] {
    wakeQueued_ = false;
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
  });
}

}  // namespace platform::qt
