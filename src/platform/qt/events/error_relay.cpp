/*
 * Keeps the first exception that escapes a guarded delivery. It asks Qt to end its loops only
 * while a RunningEventLoop object lives. RethrowPendingError later throws the kept exception once
 * and clears it.
 */
#include "platform/qt/events/error_relay.h"

#include <QCoreApplication>
#include <exception>
#include <utility>

namespace platform::qt {

namespace {
std::exception_ptr pendingError;
// The number of RunningEventLoop objects alive. Nested loops, such as a message box inside the
// main loop, count separately.
int runningLoops = 0;
}  // namespace

RunningEventLoop::RunningEventLoop() { ++runningLoops; }
RunningEventLoop::~RunningEventLoop() { --runningLoops; }
bool AnyEventLoopRunning() { return runningLoops > 0; }

void RunGuarded(const std::function<void()>& delivery) {
  try {
    delivery();
  } catch (...) {
    if (!pendingError) pendingError = std::current_exception();
    // With no loop running, the error only waits for RethrowPendingError.
    if (AnyEventLoopRunning()) QCoreApplication::exit(1);
  }
}

void RethrowPendingError() {
  if (!pendingError) return;
  std::rethrow_exception(std::exchange(pendingError, nullptr));
}

}  // namespace platform::qt
