#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace sound_tests {

// Waits in real time for `done`, within a patience that fails a test rather than hangs it.
// A busy machine only makes the wait longer: no test gives up on a deadline it could miss.
inline bool Eventually(const std::function<bool()>& done,
                       std::chrono::steady_clock::duration patience = std::chrono::seconds(60)) {
  const auto end = std::chrono::steady_clock::now() + patience;
  while (!done() && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return done();
}

}  // namespace sound_tests
