/*
 * Checks the Qt picture backend. A picture made by NewPicture keeps only what is drawn into it,
 * with white turned transparent. A Canvas paints its backdrop stretched to its current width, and
 * shows the window's colour once the backdrop is cleared. The resource fork answers by type and
 * number, giving null or empty for entries it lacks. HalvesPicture supplies a 128×128 two-colour
 * source, and CardWindow is the shared window whose green background shows through an empty
 * canvas.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "platform/canvas.h"
#include "platform/picture.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/widget_peer.h"
#include "platform/resources.h"
#include "platform/window.h"

namespace {

using platform::qt::QtPicture;

// Columns 0–63 take the left colour and 64–127 the right, so the two halves split wherever the
// picture is scaled.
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
  // Drawn at (10, 20), the source's red starts at (10, 20) and its white half at x 74, so (80, 20)
  // must come out transparent; (5, 5) lies outside anything drawn.
  picture->DrawPicture(HalvesPicture(Qt::red, Qt::white), 10, 20);
  // Drawing null is expected to change nothing: the red at (10, 20) is still checked afterwards.
  picture->DrawPicture(nullptr, 0, 0);

  const QImage& shown = static_cast<QtPicture&>(*picture).ForDisplay();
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
  // Grabbing the parent over the canvas's rectangle shows what is behind and through it once the
  // backdrop is gone.
  QImage behind = card->parentWidget()->grab(card->geometry()).toImage();
  EXPECT_EQ(behind.pixelColor(16, 64), QColor(Qt::green));  // the window's own colour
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
