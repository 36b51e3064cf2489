#pragma once

#include <cstdint>
#include <string>

#include "platform/sound.h"

namespace platform::sim {

class Simulator;

// A sound that lasts its own length on the virtual clock.
class SimSound : public Sound {
 public:
  SimSound(Simulator& sim, int number, std::int64_t lengthMs) : sim_(sim), number_(number), lengthMs_(lengthMs) {}
  void Play() override;
  void Stop() override { playing_ = false; }
  bool IsPlaying() const override;

  int Number() const { return number_; }
  std::int64_t LengthMs() const { return lengthMs_; }

 private:
  Simulator& sim_;
  int number_;
  std::int64_t lengthMs_;
  std::int64_t startedAt_ = 0;
  bool playing_ = false;
};

}  // namespace platform::sim
