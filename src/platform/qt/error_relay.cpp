/*
 * Keeps the first exception that escapes a guarded delivery and asks Qt's event loop to exit with
 * code 1. RethrowPendingError throws that exception later, outside Qt.
 */
#include "platform/qt/error_relay.h"

#include <QCoreApplication>

#include <exception>
#include <utility>

namespace platform::qt {

namespace {
std::exception_ptr pendingError;
}

void RunGuarded(const std::function<void()>& delivery) {
  try {
    delivery();
  } catch (...) {
    // Errors after the first are dropped.
    if (!pendingError) pendingError = std::current_exception();
    QCoreApplication::exit(1);
  }
}

void RethrowPendingError() {
  if (!pendingError) return;
  // Cleared before the throw, so each error is thrown once.
  std::rethrow_exception(std::exchange(pendingError, nullptr));
}

}  // namespace platform::qt
