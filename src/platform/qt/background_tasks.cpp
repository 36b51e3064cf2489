#include "platform/qt/background_tasks.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <thread>

#include "platform/qt/error_relay.h"

namespace platform::qt {

BackgroundTasks::BackgroundTasks() : counter_(std::make_unique<EventCounter>()) {}

BackgroundTasks::~BackgroundTasks() = default;

void BackgroundTasks::Run() {
  auto* application = QCoreApplication::instance();
  if (!application) return;
  application->installEventFilter(counter_.get());
  const unsigned long before = counter_->count;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  const bool didWork = counter_->count != before;
  application->removeEventFilter(counter_.get());

  auto now = Clock::now();
  if (now - lastCall_ > kSameLoop) loopStart_ = now;
  if (!didWork && now - loopStart_ >= kFullSpeed) std::this_thread::sleep_for(kIdleSleep);
  lastCall_ = Clock::now();
  // A handler that ran in here and failed ends the handler that called the hook too.
  RethrowPendingError();
}

}  // namespace platform::qt
