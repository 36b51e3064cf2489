#pragma once

#include <memory>

#include "platform/qt/sound/output/audio_timeline.h"
#include "platform/qt/sound/output/pcm_device.h"

namespace platform::qt {

// The body of the one thread that calls the sound device: opens it when voices appear, feeds
// it at the clock's pace, closes it once nothing has played for a while (so that the device
// can sleep), and after a failure opens it again every second while something plays. Returns
// when the timeline stops, which may be long after the output gave up on it if a device call
// hangs.
void FeedDevices(std::shared_ptr<AudioTimeline> timeline, PcmDeviceOpener open);

}  // namespace platform::qt
