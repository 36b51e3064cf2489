#pragma once

#include <memory>

#include "platform/resources.h"

namespace platform::qt {

// The resources embedded in the program by the Qt resource system: pictures at
// ":/PICT/<n>.png", sounds at ":/snd/<n>.wav" and texts (the help) at ":/TEXT/<n>.txt".
std::unique_ptr<ResourceAccess> MakeResourceAccess();

}  // namespace platform::qt
