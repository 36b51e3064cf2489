#pragma once

#include <QByteArray>
#include <memory>

#include "platform/qt/sound/pcm_clip.h"

namespace platform::qt {

// The samples of an uncompressed PCM WAV file (8 or 16 bits, mono or stereo, any rate) as a
// clip for the mixer; nullptr for anything else, or a file cut short before its first sample.
// A file already in the mixer's format is not copied: the clip keeps a reference to the bytes.
std::shared_ptr<const PcmClip> ReadWav(const QByteArray& wav);

}  // namespace platform::qt
