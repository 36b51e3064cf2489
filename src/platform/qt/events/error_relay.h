#pragma once

#include <functional>

namespace platform::qt {

// An error must not unwind through Qt's event loop. Every delivery from Qt to the program
// runs guarded: the first error that escapes one ends the event loops and is thrown again
// where the program can take it, after the loop or in a handler that is still running.
void RunGuarded(const std::function<void()>& delivery);

// Throws the error that a guarded delivery caught, if one is waiting.
void RethrowPendingError();

// Marks one of the program's event loops (the main loop, a message box) as running. Qt
// keeps a request to end the loops that comes while none runs, and would end the next
// one at once; so an error or a quit asks Qt to end loops only while one runs.
class RunningEventLoop {
 public:
  RunningEventLoop();
  ~RunningEventLoop();
  RunningEventLoop(const RunningEventLoop&) = delete;
  RunningEventLoop& operator=(const RunningEventLoop&) = delete;
};
bool AnyEventLoopRunning();

}  // namespace platform::qt
