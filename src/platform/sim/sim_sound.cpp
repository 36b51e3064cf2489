/*
 * Times a sound on the virtual clock: playing until lengthMs_ has passed since the last Play.
 */
#include "platform/sim/sim_sound.h"

#include "platform/sim/simulator.h"

namespace platform::sim {

void SimSound::Play() {
  startedAt_ = sim_.Now();
  playing_ = true;
  sim_.RecordPlay(number_, Volume());
}

bool SimSound::IsPlaying() const { return playing_ && sim_.Now() < startedAt_ + lengthMs_; }

}  // namespace platform::sim
