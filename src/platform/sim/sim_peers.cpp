/*
 * Keeps a timer's due time on the virtual clock: Sync sets it, Fire advances or clears it.
 */
#include "platform/sim/sim_peers.h"

#include <algorithm>

#include "platform/sim/simulator.h"

namespace platform::sim {

SimTimerPeer::SimTimerPeer(Simulator& sim, Timer& timer) : sim_(sim), timer_(timer) { sim_.Schedule(this); }

SimTimerPeer::~SimTimerPeer() { sim_.Unschedule(this); }

void SimTimerPeer::Sync() {
  // Only a setting of mode or period restarts the count.
  if (timer_.Starts() == starts_) return;
  starts_ = timer_.Starts();
  if (timer_.Mode() == Timer::ModeOff)
    due_.reset();
  else
    due_ = sim_.Now() + std::max(1, timer_.Period());
}

void SimTimerPeer::Fire() {
  // Counts on from the previous due time rather than from now; a period below 1 counts as 1.
  if (timer_.Mode() == Timer::ModeMultiple)
    due_ = *due_ + std::max(1, timer_.Period());
  else
    due_.reset();
  timer_.DeliverAction();
}

}  // namespace platform::sim
