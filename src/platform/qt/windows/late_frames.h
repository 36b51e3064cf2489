#pragma once

namespace platform::qt {

// Keeps Qt from taking a window for hidden when a busy compositor answers its frames late.
// Called before the application object is made, while no other thread can be reading the
// environment; Qt's Wayland plugin reads it as it makes each window. A setting of the user's own
// wins.
//
// Qt 6.4 takes a window whose frame has had no answer for 100 ms for hidden, and while it does
// it applies a size the compositor configures without telling the compositor the window's new
// geometry. A compositor that has granted a maximised or full-screen state then sees the next
// frame at the old geometry and ends the program with a protocol error. On a busy machine
// Weston's answers came 425 ms late.
void KeepWindowsShownWhileFramesAreLate();

}  // namespace platform::qt
