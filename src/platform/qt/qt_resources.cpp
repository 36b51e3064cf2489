/*
 * Serves pictures, sounds and texts embedded through Qt's resource system, each looked up by a
 * folder name and a number. MakeResourceAccess hands out an EmbeddedResources, whose getters build
 * the path with EmbeddedPath and give nullptr or an empty string when nothing is there.
 */
#include "platform/qt/qt_resources.h"

#include <QFile>
#include <QImage>

#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_sound.h"

namespace platform::qt {

namespace {

QString EmbeddedPath(const char* folder, int number, const char* extension) {
  // For folder "PICT", number 128 and extension "png" the path is ":/PICT/128.png".
  return QStringLiteral(":/%1/%2.%3").arg(QLatin1String(folder)).arg(number).arg(QLatin1String(extension));
}

class EmbeddedResources : public ResourceAccess {
 public:
  std::shared_ptr<Picture> GetPicture(int number) override {
    QImage image(EmbeddedPath("PICT", number, "png"));
    if (image.isNull()) return nullptr;
    return std::make_shared<QtPicture>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
  }

  std::shared_ptr<Sound> GetSound(int number) override {
    QFile file(EmbeddedPath("snd", number, "wav"));
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    return std::make_shared<QtSound>(file.readAll());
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
