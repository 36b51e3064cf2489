#pragma once

// The static text's widget moved to static_text_widget.h; this name stays for the tests
// that still include it.
#include "platform/qt/static_text_widget.h"
#include "platform/qt/widget_peer.h"
