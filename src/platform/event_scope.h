#pragma once

#include <functional>

namespace platform {

// Marks an event handler in progress. Work that must not happen under a running handler
// (destroying a closed window whose handler may still be on the stack, acting on a quit
// request) waits until the outermost handler has returned.
class EventScope {
 public:
  EventScope();
  ~EventScope();
  EventScope(const EventScope&) = delete;
  EventScope& operator=(const EventScope&) = delete;

  static bool InHandler();
  // Runs the action as soon as no handler is in progress (at once when none is).
  static void WhenIdle(std::function<void()> action);
  // Runs what waits for idleness; a no-op inside a handler.
  static void RunIdleWork();
};

}  // namespace platform
