#include "platform/qt/sound/embedded_sound.h"

#include <QResource>

#include "platform/qt/sound/qt_sound.h"

namespace platform::qt {

std::shared_ptr<Sound> EmbeddedSound(int number) {
  const QResource resource(QStringLiteral(":/snd/%1.wav").arg(number));
  if (!resource.isValid()) return nullptr;
  // A sound stored as it is plays from the program's own copy rather than a second one in memory.
  if (resource.compressionAlgorithm() == QResource::NoCompression)
    return std::make_shared<QtSound>(
        QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size()));
  return std::make_shared<QtSound>(resource.uncompressedData());
}

}  // namespace platform::qt
