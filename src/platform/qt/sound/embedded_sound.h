#pragma once

#include <memory>

#include "platform/sound.h"

namespace platform::qt {

// The sound embedded in the program by the Qt resource system at ":/snd/<number>.wav";
// nullptr when there is none.
std::shared_ptr<Sound> EmbeddedSound(int number);

}  // namespace platform::qt
