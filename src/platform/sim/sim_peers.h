#pragma once

#include <cstdint>
#include <optional>

#include "platform/control.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace platform::sim {

class Simulator;

// Windows and visible controls need no peer of their own in the simulation: tests read
// the properties from the objects the program wrote.
class NullWindowPeer : public WindowPeer {
 public:
  void Sync() override {}
  void Show() override {}
  void Close() override {}
  void Refresh() override {}
};

class NullControlPeer : public ControlPeer {
 public:
  void Sync() override {}
  void Refresh() override {}
};

// Keeps a timer on the virtual clock: due one period after its mode was last set.
class SimTimerPeer : public ControlPeer {
 public:
  SimTimerPeer(Simulator& sim, Timer& timer);
  ~SimTimerPeer() override;
  void Sync() override;
  void Refresh() override {}

  std::optional<std::int64_t> Due() const { return due_; }
  void Fire();

 private:
  Simulator& sim_;
  Timer& timer_;
  int starts_ = -1;
  std::optional<std::int64_t> due_;
};

}  // namespace platform::sim
