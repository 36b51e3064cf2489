/*
 * The two pointer shapes a control may show over itself.
 */
#pragma once

namespace platform {

enum class Cursor { StandardPointer, FingerPointer };

}  // namespace platform
