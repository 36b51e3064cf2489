#include "platform/qt/pictures/qt_resources.h"

#include <QFile>
#include <QImage>
#include <QResource>

#include "platform/qt/pictures/png_reader.h"
#include "platform/qt/pictures/qt_picture.h"
#include "platform/qt/sound/qt_sound.h"

namespace platform::qt {

namespace {

QString EmbeddedPath(const char* folder, int number, const char* extension) {
  return QStringLiteral(":/%1/%2.%3").arg(QLatin1String(folder)).arg(number).arg(QLatin1String(extension));
}

// Every embedded picture is a PNG, read from its file each time a window comes to show it: from the file
// at twice the size on a denser screen (scaled down smoothly for densities between), from the
// design-size file otherwise.
QImage ReadEmbeddedPicture(int number, QSize size, qreal density) {
  const QString path =
      density > 1 ? QStringLiteral(":/PICT/%1@2x.png").arg(number) : EmbeddedPath("PICT", number, "png");
  QImage image = ReadPng(path);
  if (image.isNull()) return image;
  if (image.hasAlphaChannel()) image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return AtDensity(std::move(image), size, density);
}

class EmbeddedResources : public ResourceAccess {
 public:
  std::shared_ptr<Picture> GetPicture(int number) override {
    // The file's header gives the size; its pixels wait until a window shows the picture.
    const QSize size = PngSize(EmbeddedPath("PICT", number, "png"));
    if (!size.isValid()) return nullptr;
    return std::make_shared<QtPicture>(
        size, [number, size](qreal density) { return ReadEmbeddedPicture(number, size, density); });
  }

  std::shared_ptr<Sound> GetSound(int number) override {
    const QResource resource(EmbeddedPath("snd", number, "wav"));
    if (!resource.isValid()) return nullptr;
    // A sound stored as it is plays from the program's own copy rather than a second one in memory.
    if (resource.compressionAlgorithm() == QResource::NoCompression)
      return std::make_shared<QtSound>(
          QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size()));
    return std::make_shared<QtSound>(resource.uncompressedData());
  }

  std::string GetResource(const std::string& type, int number) override {
    if (type != "TEXT") return "";
    QFile file(EmbeddedPath("TEXT", number, "txt"));
    if (!file.open(QIODevice::ReadOnly)) return "";
    return file.readAll().toStdString();
  }
};

}  // namespace

std::unique_ptr<ResourceAccess> MakeResourceAccess() { return std::make_unique<EmbeddedResources>(); }

}  // namespace platform::qt
