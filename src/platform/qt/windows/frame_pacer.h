#pragma once

#include <QWidget>
#include <chrono>

namespace platform::qt {

// Immediate redraws of one window reach the screen at most once per frame interval. An
// animation of many small steps, each redrawn at once, so shows every step and takes a
// time that does not depend on how fast the machine paints.
class FramePacer {
 public:
  static constexpr std::chrono::milliseconds kFrameInterval{4};

  // Waits for the next frame of the window, then repaints the widget at once.
  void Present(QWidget& widget);

 private:
  std::chrono::steady_clock::time_point lastFrame_{};
};

}  // namespace platform::qt
