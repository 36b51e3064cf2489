#include "platform/qt/windows/frame_pacer.h"

#include <thread>

namespace platform::qt {

void FramePacer::Present(QWidget& widget) {
  // A hidden widget paints nothing, so it has no frame to wait for.
  if (!widget.isVisible()) return;
  std::this_thread::sleep_until(lastFrame_ + kFrameInterval);
  lastFrame_ = std::chrono::steady_clock::now();
  widget.repaint();
}

}  // namespace platform::qt
