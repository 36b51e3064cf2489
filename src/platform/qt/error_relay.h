#pragma once

#include <functional>

namespace platform::qt {

// An error must not unwind through Qt's event loop. Every delivery from Qt to the program
// runs guarded: the first error that escapes one ends the event loops and is thrown again
// where the program can take it, after the loop or in a handler that is still running.
void RunGuarded(const std::function<void()>& delivery);

// Throws the error that a guarded delivery caught, if one is waiting.
void RethrowPendingError();

}  // namespace platform::qt
