#pragma once

#include <memory>

#include "platform/control.h"
#include "platform/qt/windows/window_peer.h"

namespace platform::qt {

// The peer that shows a control of the kind it is on its window.
std::unique_ptr<ControlPeer> MakeControlPeer(Control& control, QtWindowPeer& window);

}  // namespace platform::qt
