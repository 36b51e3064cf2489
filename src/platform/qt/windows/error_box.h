#pragma once

#include <string>

namespace platform::qt {

// Shows the report of an error that nothing caught in a modal box and returns once the user
// has dismissed it: started from a launcher, the program has no terminal for stderr.
void ShowUnhandledErrorBox(const std::string& report);

// The same, where the user can see a box: not on the offscreen and minimal platforms, where a
// box that no one sees would keep the program from ending.
void ShowUnhandledErrorOnScreen(const std::string& report);

}  // namespace platform::qt
