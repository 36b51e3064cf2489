#include "platform/event_scope.h"

#include <vector>

namespace platform {

namespace {
int depth = 0;
std::vector<std::function<void()>> idleWork;
}  // namespace

EventScope::EventScope() { ++depth; }

EventScope::~EventScope() {
  if (--depth == 0) RunIdleWork();
}

bool EventScope::InHandler() { return depth > 0; }

void EventScope::WhenIdle(std::function<void()> action) {
  idleWork.push_back(std::move(action));
  if (depth == 0) RunIdleWork();
}

void EventScope::RunIdleWork() {
  if (depth > 0) return;
  // Idle work may close windows and so queue more idle work: run until none is left,
  // each batch as a handler of its own.
  while (!idleWork.empty()) {
    auto batch = std::move(idleWork);
    idleWork.clear();
    ++depth;
    for (auto& action : batch) action();
    --depth;
  }
}

}  // namespace platform
