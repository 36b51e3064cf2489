/*
 * Checks how Qt pictures make and keep their pixels at a given density. Each QtPicture hands out
 * shared pixels through Pixels(density), made by a maker function or a resource file. Pixels are
 * made once while anyone holds them and made again after the last holder lets go. Prepare makes
 * them ahead of time, possibly on another thread. DrawPicture copies what its source shows at the
 * density asked for and freezes it at that moment. Canvases hold the pixels of the backdrop they
 * show and release them when they show another or are hidden. CountedPicture and
 * PicturePreparedAhead count how often pixels are made.
 */
#include <gtest/gtest.h>

#include <QImageReader>
#include <QPainter>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/canvas.h"
#include "platform/picture.h"
#include "platform/qt/controls/widget_peer.h"
#include "platform/qt/pictures/qt_picture.h"
#include "platform/resources.h"
#include "platform/window.h"

namespace {

using platform::qt::QtPicture;

// Columns 0–63 take the left colour and 64–127 the right.
std::shared_ptr<QtPicture> HalvesPicture(QColor left, QColor right) {
  QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  painter.fillRect(0, 0, 64, 128, left);
  painter.fillRect(64, 0, 64, 128, right);
  return std::make_shared<QtPicture>(image);
}

class CardWindow : public platform::Window {
 public:
  static CardWindow& Get() { return platform::WindowInstance<CardWindow>(); }
  void Layout() override {
    Width(200);
    Height(200);
    HasBackColor(true);
    BackColor(platform::RGB(0, 255, 0));
  }
  void CreateControls() override {
    card = &Add<platform::Canvas>("cvCard");
    card->Width(128);
    card->Height(128);
  }
  platform::Canvas* card = nullptr;
};

TEST(QtPictureTest, NewPictureShowsOnlyWhatIsDrawnIntoIt) {
  auto picture = platform::NewPicture(128, 128, 24);
  EXPECT_EQ(picture->Width(), 128);
  EXPECT_EQ(picture->Height(), 128);
  picture->DrawPicture(HalvesPicture(Qt::red, Qt::white), 10, 20);
  picture->DrawPicture(nullptr, 0, 0);

  // Pixels(1) gives shared pixels at density 1, copied here into a plain image.
  const QImage shown = *static_cast<QtPicture&>(*picture).Pixels(1);
  EXPECT_EQ(shown.pixel(5, 5), 0u);  // white shows as transparent
  EXPECT_EQ(shown.pixelColor(10, 20), QColor(Qt::red));
  EXPECT_EQ(shown.pixelColor(80, 20).alpha(), 0);
}

TEST(QtPictureTest, CanvasShowsItsBackdropScaledToItsCurrentSize) {
  auto& window = CardWindow::Get();
  QWidget* card = static_cast<platform::qt::WidgetPeer*>(window.card->Peer())->Widget();
  window.card->Backdrop(HalvesPicture(Qt::red, Qt::blue));
  // At width 32 the source is scaled by a quarter: x 4 maps to source x 16 (red), x 28 to x 112
  // (blue).
  window.card->Width(32);  // half-way through a turn
  QImage shown = card->grab().toImage();
  ASSERT_EQ(shown.width(), 32);
  EXPECT_EQ(shown.pixelColor(4, 64), QColor(Qt::red));
  EXPECT_EQ(shown.pixelColor(28, 64), QColor(Qt::blue));

  window.card->Backdrop(nullptr);
  // Grabbing the parent over the canvas's rectangle shows what lies behind the canvas once it has
  // no backdrop.
  QImage behind = card->parentWidget()->grab(card->geometry()).toImage();
  EXPECT_EQ(behind.pixelColor(16, 64), QColor(Qt::green));  // the window's own colour
}

// A picture that counts how often its pixels are made, each time a pattern of single device
// pixels (red and blue, like a checkerboard) at the density asked for.
struct CountedPicture {
  int made = 0;
  // The picture's design size is 8×8, and the maker draws 8×density device pixels: density 2 gives
  // 16×16. Setting the ratio to the density makes the image paint at design size. The maker
  // captures this, so a CountedPicture must stay where it was built while its picture can still
  // make pixels.
  std::shared_ptr<QtPicture> picture = std::make_shared<QtPicture>(QSize(8, 8), [this](qreal density) {
    ++made;
    QImage image((QSizeF(8, 8) * density).toSize(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) image.setPixelColor(x, y, (x + y) % 2 ? Qt::red : Qt::blue);
    image.setDevicePixelRatio(density);
    return image;
  });
};

TEST(QtPictureTest, EmbeddedPicturesAreMadeAtTheDensityTheyAreShownAt) {
  auto word = platform::ResourceFork()->GetPicture(250);
  ASSERT_NE(word, nullptr);
  const auto& picture = static_cast<QtPicture&>(*word);
  ASSERT_EQ(picture.Width(), 128);
  const struct {
    qreal density;
    int devicePixels;
  } cases[] = {{1, 128}, {1.25, 160}, {1.5, 192}, {2, 256}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.density);
    auto pixels = picture.Pixels(c.density);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->size(), QSize(c.devicePixels, c.devicePixels));
    EXPECT_EQ(pixels->devicePixelRatio(), c.density);
  }
  // At twice the density the pixels are the file drawn at twice the size, not the design-size one
  // scaled up.
  const QImage twice = QImage(":/PICT/250@2x.png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // The 2× pixels must equal the @2x resource file exactly, once both are in one format.
  EXPECT_EQ(picture.Pixels(2)->convertToFormat(QImage::Format_ARGB32_Premultiplied), twice);
}

// The mean difference of two images of one size, over every channel, in steps of 255.
double MeanDifference(const QImage& a, const QImage& b) {
  // Both are converted to plain ARGB32 so that pixel() gives straight channel values; b must be at
  // least as large as a.
  const QImage left = a.convertToFormat(QImage::Format_ARGB32),
               right = b.convertToFormat(QImage::Format_ARGB32);
  double sum = 0;
  for (int y = 0; y < left.height(); ++y)
    for (int x = 0; x < left.width(); ++x) {
      const QRgb p = left.pixel(x, y), q = right.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
             std::abs(qAlpha(p) - qAlpha(q));
    }
  // Dividing by four channels per pixel: if one channel differs by 8 on every pixel, the result is
  // 2.
  return sum / (4.0 * left.width() * left.height());
}

TEST(QtResourcesTest, EveryPictureIsEmbeddedAtTwiceItsSizeToo) {
  // Each number from 169 to 301 inclusive must have both files, the @2x one exactly twice the
  // size.
  for (int number = 169; number <= 301; ++number) {
    SCOPED_TRACE(number);
    const QImage once(QStringLiteral(":/PICT/%1.png").arg(number));
    const QImage twice(QStringLiteral(":/PICT/%1@2x.png").arg(number));
    ASSERT_FALSE(once.isNull());
    ASSERT_EQ(twice.size(), once.size() * 2);
    // The same drawing: brought down to the design's size, it all but matches the design-size file.
    const QImage halved = twice.scaled(once.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Smooth scaling blurs edges, so the allowance is 4 steps of 255 per channel on average.
    EXPECT_LT(MeanDifference(halved, once), 4.0);
  }
}

TEST(QtPictureTest, WhatIsDrawnIntoAPictureIsDrawnAtTheDensityItIsShownAt) {
  CountedPicture source;
  auto frame = platform::NewPicture(8, 8, 24);
  frame->DrawPicture(source.picture, 0, 0);
  // At density 2 the frame must take the source's own 2× pixels. Scaled up from 1×, device pixels
  // (0,0) and (1,0) would both come from source pixel (0,0) and both be blue. Taken from the 2×
  // checkerboard, (1,0) is red.
  auto drawn = static_cast<QtPicture&>(*frame).Pixels(2);
  auto original = source.picture->Pixels(2);
  ASSERT_EQ(drawn->size(), QSize(16, 16));
  for (QPoint at : {QPoint(0, 0), QPoint(1, 0), QPoint(7, 8), QPoint(15, 14)}) {
    SCOPED_TRACE(testing::Message() << at.x() << "," << at.y());
    EXPECT_EQ(drawn->pixelColor(at), original->pixelColor(at));
  }

  // What was drawn stays as it was when drawn, whatever is later drawn into its source.
  auto copy = platform::NewPicture(8, 8, 24);
  // The copy takes the frame as it is now: at density 1 the pixel (1,0) is red, since (1+0)%2 is
  // 1.
  copy->DrawPicture(frame, 0, 0);
  frame->DrawPicture(HalvesPicture(Qt::green, Qt::green), 0, 0);
  EXPECT_EQ(static_cast<QtPicture&>(*copy).Pixels(1)->pixelColor(1, 0), QColor(Qt::red));
}

TEST(QtPictureTest, PixelsAreMadeOnceForAllWhoHoldThemAndGoWithTheLastOfThem) {
  CountedPicture counted;
  auto first = counted.picture->Pixels(1);
  auto second = counted.picture->Pixels(1);
  // Both calls must return the same pointer, made by one run of the maker.
  EXPECT_EQ(first, second);
  EXPECT_EQ(counted.made, 1);
  first.reset();
  second.reset();
  // Once both holders have reset, nothing keeps the pixels, so this call makes them again.
  counted.picture->Pixels(1);
  EXPECT_EQ(counted.made, 2);
}

TEST(QtPictureTest, ACanvasHoldsThePixelsOfWhatItShowsAndNothingElse) {
  auto& window = CardWindow::Get();
  window.card->Width(128);
  QWidget* card = static_cast<platform::qt::WidgetPeer*>(window.card->Peer())->Widget();
  CountedPicture shownFirst, shownNext;
  window.card->Backdrop(shownFirst.picture);
  card->grab();
  // The grab painted at density 1, and the canvas still holds those pixels, so asking again makes
  // none.
  shownFirst.picture->Pixels(1);
  EXPECT_EQ(shownFirst.made, 1);  // still held by the canvas

  window.card->Backdrop(shownNext.picture);
  card->grab();
  shownFirst.picture->Pixels(1);
  EXPECT_EQ(shownFirst.made, 2);  // let go when the canvas showed another

  card->hide();
  // Hiding the canvas must release shownNext's pixels, so this request makes them a second time.
  shownNext.picture->Pixels(1);
  EXPECT_EQ(shownNext.made, 2);  // let go when the canvas was hidden
  card->show();
  // Shows the canvas again and clears the backdrop, leaving the shared window as later tests
  // expect.
  window.card->Backdrop(nullptr);
}

// Counts from any thread: a picture's pixels may be made ahead on a thread of their own.
struct PicturePreparedAhead {
  // Atomic because the maker may run on a preparing thread while the test thread reads the count.
  std::atomic<int> made{0};
  std::shared_ptr<QtPicture> picture = std::make_shared<QtPicture>(QSize(8, 8), [this](qreal density) {
    ++made;
    QImage image((QSizeF(8, 8) * density).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    image.setDevicePixelRatio(density);
    return image;
  });
};

TEST(QtPictureTest, PixelsPreparedAheadAreTheOnesShownUnlessTheDensityOrTheDrawingChanged) {
  PicturePreparedAhead ahead;
  ahead.picture->Prepare(2);
  EXPECT_EQ(ahead.picture->Pixels(2)->size(), QSize(16, 16));
  // The prepared 2× pixels are the ones handed out, so the maker ran once.
  EXPECT_EQ(ahead.made, 1);

  PicturePreparedAhead other;
  other.picture->Prepare(1);
  EXPECT_EQ(other.picture->Pixels(2)->size(), QSize(16, 16));
  // Pixels prepared at density 1 do not serve a request at 2, so the maker runs again.
  EXPECT_EQ(other.made, 2);

  PicturePreparedAhead drawn;
  drawn.picture->Prepare(1);
  drawn.picture->DrawPicture(HalvesPicture(Qt::blue, Qt::blue), 0, 0);
  // Drawing after preparing must win: the prepared red is not shown, the blue drawn over it is.
  EXPECT_EQ(drawn.picture->Pixels(1)->pixelColor(0, 0), QColor(Qt::blue));
}

TEST(QtPictureTest, ACanvasMakesThePixelsOfItsBackdropAheadWhenShown) {
  auto& window = CardWindow::Get();
  window.card->Width(128);
  QWidget* card = static_cast<platform::qt::WidgetPeer*>(window.card->Peer())->Widget();
  PicturePreparedAhead ahead;
  card->hide();
  // The backdrop is set while the canvas is hidden, so showing it is what starts the preparation.
  window.card->Backdrop(ahead.picture);
  card->show();
  const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Polls by sleeping rather than running the event loop, waiting up to ten seconds; the making
  // must not depend on this thread's events.
  while (ahead.made == 0 && std::chrono::steady_clock::now() < patience)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(ahead.made, 1);  // made before any paint
  card->grab();
  // The paint uses the pixels made ahead rather than making new ones.
  EXPECT_EQ(ahead.made, 1);  // and painted from there
  window.card->Backdrop(nullptr);
}

TEST(QtResourcesTest, ResourcesByTypeAndNumber) {
  auto resources = platform::ResourceFork();
  ASSERT_NE(resources, nullptr);
  auto picture = resources->GetPicture(169);
  ASSERT_NE(picture, nullptr);
  EXPECT_GT(picture->Width(), 0);
  EXPECT_NE(resources->GetSound(168), nullptr);
  EXPECT_FALSE(resources->GetResource("TEXT", 174).empty());

  EXPECT_EQ(resources->GetPicture(9999), nullptr);
  EXPECT_EQ(resources->GetSound(9999), nullptr);
  EXPECT_EQ(resources->GetResource("TEXT", 9999), "");
  // Picture 169 exists through GetPicture, yet asking for it as a raw PICT resource gives an empty
  // string.
  EXPECT_EQ(resources->GetResource("PICT", 169), "");
}

}  // namespace
