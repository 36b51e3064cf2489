#pragma once

#include <QObject>
#include <chrono>
#include <memory>

#include "platform/qt/events/held_input.h"

namespace platform::qt {

// The background-task hook: timers, painting and sound go on while clicks and menu
// commands wait for the running handler to end (see HeldInput).
//
// A wait for a sound (the hook called between asks whether the sound still plays) sleeps
// briefly on each call that finds nothing to do, so the wait leaves the processor nearly
// idle. Other loops (dealing the words calls the hook a few thousand times) run at full
// speed, unless one keeps going with nothing to do for long.
class BackgroundTasks {
 public:
  BackgroundTasks();
  ~BackgroundTasks();
  void Run();

  // Called when the program finds a sound still playing: the next call of the hook is
  // most likely a wait for it.
  static void SoundStillPlaying();

 private:
  using Clock = std::chrono::steady_clock;
  // Calls closer together than this belong to one loop.
  static constexpr std::chrono::milliseconds kSameLoop{50};
  // How long any loop runs at full speed before idle calls sleep.
  static constexpr std::chrono::milliseconds kFullSpeed{250};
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

  bool ProcessEvents();

  std::unique_ptr<EventCounter> counter_;
  HeldInput heldInput_;
  Clock::time_point loopStart_{};
  Clock::time_point lastCall_{};
};

}  // namespace platform::qt
