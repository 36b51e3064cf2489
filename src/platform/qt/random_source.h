#pragma once

#include <random>

#include "platform/backend.h"

namespace platform::qt {

// Uniform integers from a generator seeded afresh from the system for each user.
class SeededRandomSource : public RandomSource {
 public:
  SeededRandomSource() : engine_(std::random_device{}()) {}
  int InRange(int min, int max) override {
    if (max < min) std::swap(min, max);
    return std::uniform_int_distribution<int>(min, max)(engine_);
  }

 private:
  std::mt19937 engine_;
};

}  // namespace platform::qt
