#include "platform/qt/windows/late_frames.h"

#include <cstdlib>

namespace platform::qt {

void KeepWindowsShownWhileFramesAreLate() {
  // Still bounded, so that a window the compositor has stopped drawing is taken for hidden in the
  // end and no longer drawn, as Qt means it to be.
  setenv("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT", "2000", 0);
}

}  // namespace platform::qt
