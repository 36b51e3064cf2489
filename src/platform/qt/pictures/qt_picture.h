#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "platform/picture.h"

class QWidget;

namespace platform::qt {

// A picture of the Qt backend, sized in design pixels and made at the density of the screen that
// shows it. It keeps only the means to make its pixels (an embedded file, a fixed image, what was
// drawn into it). The pixels are made when a widget shows the picture and live while some widget
// holds them, so a picture that no window shows costs next to nothing, however many the run has
// seen. A picture made blank by the program shows its white pixels as transparent, so what is
// drawn into it shows over whatever lies behind.
class QtPicture : public Picture {
 public:
  // Makes the picture's pixels at a density (device pixels to a design pixel).
  using Render = std::function<QImage(qreal density)>;

  QtPicture(QSize size, Render render);
  // A fixed image, one pixel to a design pixel.
  explicit QtPicture(QImage image);
  // A white picture of that size whose white shows as transparent.
  static std::shared_ptr<QtPicture> Blank(int width, int height);

  int Width() const override { return size_.width(); }
  int Height() const override { return size_.height(); }
  // What is drawn is kept as the source picture at that time, and drawn again at the density
  // the picture is shown at, so drawing never fixes a density.
  void DrawPicture(const std::shared_ptr<Picture>& source, int x, int y) override;

  // The picture as it shows on a screen of that density, its device-pixel ratio set to the
  // density; no pixels for an empty picture. Whoever asks while someone still holds the pixels
  // gets those same pixels.
  std::shared_ptr<const QImage> Pixels(qreal density) const;
  // For a widget about to show the picture: starts making its pixels at that density on a thread
  // of their own, while the window is being mapped, and Pixels() then takes them from there. Only
  // a picture that nothing was drawn into, which nothing can change meanwhile.
  void Prepare(qreal density) const;

 private:
  struct Drawn {
    std::shared_ptr<const QtPicture> source;
    QPoint at;
  };
  QImage Make(qreal density) const;
  // What the picture's pixels were when nothing had been drawn into it.
  static QImage MakeUndrawn(const Render& render, bool whiteIsTransparent, qreal density);

  QSize size_;
  Render render_;
  bool whiteIsTransparent_ = false;
  std::vector<Drawn> drawn_;
  mutable std::weak_ptr<const QImage> made_;
  mutable qreal madeDensity_ = 0;
  mutable std::shared_future<QImage> preparing_;
  mutable qreal preparingDensity_ = 0;
};

// An image scaled smoothly to a picture's size at a density, its device-pixel ratio set to it.
QImage AtDensity(QImage image, QSize size, qreal density);

// Starts making the pixels of a picture that a widget is about to show.
void PreparePixels(const std::shared_ptr<Picture>& picture, const QWidget& widget);

// The pixels a widget shows of a picture: at the widget's density, none for no picture.
std::shared_ptr<const QImage> ShownPixels(const std::shared_ptr<Picture>& picture, const QWidget& widget);

}  // namespace platform::qt
