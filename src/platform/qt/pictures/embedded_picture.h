#pragma once

#include <memory>

#include "platform/picture.h"

namespace platform::qt {

// The picture embedded in the program by the Qt resource system at ":/PICT/<number>.png"
// (and ":/PICT/<number>@2x.png" for denser screens); nullptr when there is none.
std::shared_ptr<Picture> EmbeddedPicture(int number);

}  // namespace platform::qt
