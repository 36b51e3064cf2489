#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sim/simulator.h"

// A test on the simulated platform: its own virtual clock, its own empty XDG folders, the
// program-wide state as before start-up, and nothing left behind for the next test.
class SimFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  platform::sim::Simulator sim;
  std::filesystem::path configDir;  // the preferences folder
  std::filesystem::path dataDir;    // the application-support folder
};
