#pragma once

#include <QObject>
#include <chrono>
#include <memory>

namespace platform::qt {

// The background-task hook: timers, painting and sound go on while clicks and menu
// commands wait for the running handler to end. Once a loop has kept calling it for a
// while, each call that finds nothing to do sleeps briefly, so a wait for a sound leaves
// the processor nearly idle; a short loop (dealing the words) is never slowed.
class BackgroundTasks {
 public:
  BackgroundTasks();
  ~BackgroundTasks();
  void Run();

 private:
  using Clock = std::chrono::steady_clock;
  // Calls closer together than this belong to one loop.
  static constexpr std::chrono::milliseconds kSameLoop{50};
  // How long a loop runs at full speed before idle calls sleep.
  static constexpr std::chrono::milliseconds kFullSpeed{20};
  static constexpr std::chrono::milliseconds kIdleSleep{2};

  // Counts the events Qt delivers, to tell a call that did something from one that did
  // not: the event dispatcher's own answer counts events that it could not deliver yet.
  class EventCounter : public QObject {
   public:
    bool eventFilter(QObject*, QEvent*) override {
      ++count;
      return false;
    }
    unsigned long count = 0;
  };

  std::unique_ptr<EventCounter> counter_;
  Clock::time_point loopStart_{};
  Clock::time_point lastCall_{};
};

}  // namespace platform::qt
