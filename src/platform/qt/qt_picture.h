#pragma once

#include <QImage>
#include <memory>

#include "platform/picture.h"

namespace platform::qt {

// A picture held as a QImage. A picture made blank by the program has its white pixels
// shown as transparent, so what is drawn into it shows over whatever lies behind.
class QtPicture : public Picture {
 public:
  explicit QtPicture(QImage image, bool whiteIsTransparent = false);
  // A white picture of that size whose white shows as transparent.
  static std::shared_ptr<QtPicture> Blank(int width, int height);

  int Width() const override { return image_.width(); }
  int Height() const override { return image_.height(); }
  void DrawPicture(const std::shared_ptr<Picture>& source, int x, int y) override;

  const QImage& Image() const { return image_; }
  // The picture as it shows on the screen.
  const QImage& ForDisplay() const;

 private:
  QImage image_;
  bool whiteIsTransparent_;
  mutable QImage display_;
  mutable bool displayStale_ = true;
};

}  // namespace platform::qt
