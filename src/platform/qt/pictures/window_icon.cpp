#include "platform/qt/pictures/window_icon.h"

#include <QDir>
#include <QIconEngine>
#include <QPixmap>
#include <future>
#include <vector>

#include "platform/qt/pictures/png_reader.h"

// The icon's resources live in a library object that nothing else refers to: this keeps the
// linker from leaving them out. Outside any namespace, as Qt's macro requires.
static void LinkWindowIconResources() { Q_INIT_RESOURCE(window_icon); }

namespace platform::qt {

namespace {

std::vector<QImage> ReadEverySize() {
  std::vector<QImage> images;
  const QDir sizes(QStringLiteral(":/window-icon"));
  for (const QString& name : sizes.entryList(QDir::Files)) {
    QImage image = ReadPng(sizes.filePath(name));
    if (!image.isNull()) images.push_back(std::move(image));
  }
  return images;
}

// An icon whose sizes are read on a thread of their own from the moment it is made: the window
// system asks for them only as the first window is shown, some milliseconds later.
class ReadAheadIconEngine : public QIconEngine {
 public:
  explicit ReadAheadIconEngine(std::shared_future<std::vector<QImage>> images) : images_(std::move(images)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  bool isNull() override { return Icon().isNull(); }
  QIconEngine* clone() const override { return new ReadAheadIconEngine(images_); }

 private:
  // Pixmaps are made on the program's own thread, as Qt requires.
  const QIcon& Icon() {
    if (!read_) {
      for (const QImage& image : images_.get()) icon_.addPixmap(QPixmap::fromImage(image));
      read_ = true;
    }
    return icon_;
  }

  std::shared_future<std::vector<QImage>> images_;
  QIcon icon_;
  bool read_ = false;
};

}  // namespace

QIcon WindowIcon() {
  LinkWindowIconResources();
  return QIcon(new ReadAheadIconEngine(std::async(std::launch::async, ReadEverySize).share()));
}

}  // namespace platform::qt
