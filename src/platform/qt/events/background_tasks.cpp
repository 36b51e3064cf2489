#include "platform/qt/events/background_tasks.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <thread>
#include <utility>

#include "platform/qt/events/error_relay.h"

namespace platform::qt {

namespace {
bool soundStillPlaying = false;
}

BackgroundTasks::BackgroundTasks() : counter_(std::make_unique<EventCounter>()) {}

BackgroundTasks::~BackgroundTasks() = default;

void BackgroundTasks::SoundStillPlaying() { soundStillPlaying = true; }

void BackgroundTasks::Run() {
  const bool didWork = ProcessEvents();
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
  {
    // All events, input included, which HeldInput keeps until the handler has ended. Qt's
    // own holding back of input splits it between two queues (the X11 backend's and Qt's)
    // and hands it back only once the event loop is woken again; one queue of our own
    // keeps one order and is emptied when the handler ends.
    HeldInput::Holding holding(heldInput_);
    QCoreApplication::processEvents();
  }
  application->removeEventFilter(counter_.get());
  return counter_->count != before;
}

}  // namespace platform::qt
