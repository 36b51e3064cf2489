#pragma once

#include <functional>

#include "platform/control.h"

namespace platform {

// A timer of a window. Setting the mode to once or repeating starts the count from then;
// a timer of a closed window never fires.
class Timer : public Control {
 public:
  enum Modes { ModeOff = 0, ModeSingle = 1, ModeMultiple = 2 };

  Kind kind() const override { return Kind::Timer; }
  int Mode() const { return mode_; }
  void Mode(int value) { mode_ = value; ++starts_; Changed(); }
  int Period() const { return period_; }  // milliseconds
  void Period(int value) { period_ = value; ++starts_; Changed(); }
  // Counts the settings of mode and period, each of which starts the count anew.
  int Starts() const { return starts_; }

  std::function<void()> Action;

  // Called by the backends when the period has run out. A single-shot timer turns off
  // before its action runs.
  void DeliverAction();

 private:
  int mode_ = ModeOff;
  int period_ = 1000;
  int starts_ = 0;
};

}  // namespace platform
