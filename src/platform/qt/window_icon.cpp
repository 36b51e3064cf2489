#include "platform/qt/window_icon.h"

#include <QDir>
#include <QPixmap>

#include "platform/qt/png_reader.h"

// The icon's resources live in a library object that nothing else refers to: this keeps the
// linker from leaving them out. Outside any namespace, as Qt's macro requires.
static void LinkWindowIconResources() { Q_INIT_RESOURCE(window_icon); }

namespace platform::qt {

QIcon WindowIcon() {
  LinkWindowIconResources();
  QIcon icon;
  const QDir sizes(QStringLiteral(":/window-icon"));
  for (const QString& name : sizes.entryList(QDir::Files)) {
    const QImage image = ReadPng(sizes.filePath(name));
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace platform::qt
