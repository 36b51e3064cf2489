#pragma once

#include <memory>

#include "platform/qt/sound/output/mixer_link.h"
#include "platform/qt/sound/output/pcm_device.h"

namespace platform::qt {

// The body of the one thread that calls the sound device: opens it when voices appear, writes
// what the device has room for whenever it asks (so the device's own clock paces the mix),
// closes it once nothing has played for a while (so that the device can sleep), and after a
// failure opens it again every second while something plays. Returns when the link stops,
// which may be long after the output gave up on it if a device call hangs.
void FeedDevices(std::shared_ptr<MixerLink> link, PcmDeviceOpener open);

}  // namespace platform::qt
