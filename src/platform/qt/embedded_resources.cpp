#include "platform/qt/embedded_resources.h"

#include <QFile>

#include "platform/qt/pictures/embedded_picture.h"
#include "platform/qt/sound/embedded_sound.h"

namespace platform::qt {

namespace {

// Pictures and sounds are made where they are played and shown; a text is only its bytes.
class EmbeddedResources : public ResourceAccess {
 public:
  std::shared_ptr<Picture> GetPicture(int number) override { return EmbeddedPicture(number); }
  std::shared_ptr<Sound> GetSound(int number) override { return EmbeddedSound(number); }

  std::string GetResource(const std::string& type, int number) override {
    if (type != "TEXT") return "";
    QFile file(QStringLiteral(":/TEXT/%1.txt").arg(number));
    if (!file.open(QIODevice::ReadOnly)) return "";
    return file.readAll().toStdString();
  }
};

}  // namespace

std::unique_ptr<ResourceAccess> MakeResourceAccess() { return std::make_unique<EmbeddedResources>(); }

}  // namespace platform::qt
